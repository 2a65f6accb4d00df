#pragma once

#include "testbuild/TestEnvironment.h"

#include <string>
#include <vector>

// The table with a stand-in in the place of each call that entries can
// answer, each passing on to real's call where no entry's condition holds.
// One set of entries is in force at a time, until LeaveStandIns.
SystemCalls EnterStandIns(const SystemCalls& real, std::vector<EnvironmentEntry> entries, std::wstring clockFile);
void LeaveStandIns() noexcept;

// What each stand-in knows, by the table's name of its call.
const std::vector<CallGrammar>& StandInGrammar();
