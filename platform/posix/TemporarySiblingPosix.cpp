#include "platform/TemporarySibling.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Field 22 of /proc/<pid>/stat: the start in clock ticks since boot; 0 when
// there is no such process. The command name (field 2) may hold blanks, so
// counting starts after its closing parenthesis.
std::uint64_t StartOf(const std::string& process)
{
    std::ifstream in("/proc/" + process + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number)
        if (number == 22)
            return std::stoull(field);
    return 0;
}

}

std::string ThisMachineName()
{
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? name : "";
}

TemporaryOwner ThisRun()
{
    static const std::uint64_t machine = MachineId(ThisMachineName());
    return {static_cast<std::uint32_t>(::getpid()), StartOf("self"), machine};
}

bool IsRunning(const TemporaryOwner& owner)
{
    return StartOf(std::to_string(owner.Process)) == owner.Started;
}
