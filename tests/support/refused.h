// The reason with which a test skips for what this machine's kernel or its policy refuses, and no
// package can give: a user namespace, ptrace. Such a reason begins with Refused ("refused here: "),
// as the Python tests' do (refused.py):
//
//     GTEST_SKIP() << qrvtest::Refused << "no user namespace";
//
// A CI run (./test.sh with CI=true) goes on past such a skip and names the test at its end; any
// other skip, such as one for a tool that a package gives, fails it (cmake/check-not-run).
#pragma once

namespace qrvtest {

inline constexpr const char *Refused = "refused here: ";

} // namespace qrvtest
