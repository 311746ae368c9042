// SPDX-License-Identifier: MIT
// The system source as a process sees it: a forked child never repeats bytes its parent already
// holds, and a failing source stops the program instead of making weak passwords.
#include "generator/Password.h"

#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace kw {

namespace {

std::u16string AnyPassword()
{
    return CPassword().Generate(32, 1, 1, 1, 0, 1, 0, u"", 0, 0);
}

TEST(SystemRandom, ForkedChildDrawsFreshBytes)
{
    AnyPassword();  // leaves this thread's buffer mostly unread

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::u16string password = AnyPassword();
        const auto size = static_cast<ssize_t>(password.size() * sizeof(char16_t));
        _exit(write(pipeEnds[1], password.data(), static_cast<std::size_t>(size)) == size ? 0 : 1);
    }
    close(pipeEnds[1]);
    const std::u16string parentPassword = AnyPassword();

    std::u16string childPassword(parentPassword.size(), u'\0');
    const auto wanted = static_cast<ssize_t>(childPassword.size() * sizeof(char16_t));
    EXPECT_EQ(read(pipeEnds[0], childPassword.data(), static_cast<std::size_t>(wanted)), wanted);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Equal only if both read the same inherited bytes (or by a 1 in 80^32 chance).
    EXPECT_NE(childPassword, parentPassword);
}

// Makes every later getrandom call of this process fail with ENOSYS.
void BreakGetrandom()
{
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(rules)), rules};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(3);  // not the death the test expects, so it fails
}

TEST(SystemRandomDeathTest, FailingSourceStopsTheProgram)
{
    AnyPassword();  // the child starts from this buffer and must still go to the system
    EXPECT_DEATH(
        {
            BreakGetrandom();
            AnyPassword();
        },
        "system random source failed \\(getrandom: Function not implemented\\)");
}

}  // namespace

}  // namespace kw
