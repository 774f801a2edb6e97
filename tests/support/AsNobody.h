#pragma once
// Tests that need another user than the one running them: as root, a child
// process becomes "nobody", for whom permission bits and link ownership bind.

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

inline bool IsRoot() { return ::geteuid() == 0; }

// In a child process only: true once it runs as "nobody".
inline bool BecomeNobody() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

inline uid_t NobodyUid() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? nobody->pw_uid : 65534;
}

}  // namespace testsupport
