#pragma once

#include "platform/UniqueHandle.h"

#include <unistd.h>

struct DescriptorTraits {
    using Handle = int;
    static Handle Invalid() noexcept { return -1; }
    static void Close(Handle fd) noexcept { ::close(fd); }
};
using UniqueDescriptor = UniqueHandle<DescriptorTraits>;
