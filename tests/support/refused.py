"""The reason with which a test skips for what this machine's kernel or its policy refuses, and no
package can give: a user namespace, ptrace. Such a reason begins with REFUSED ("refused here: "),
as the C++ tests' do (refused.h). A CI run (./test.sh with CI=true) goes on past such a skip and
names the test at its end; any other skip, such as one for a tool that a package gives, fails it
(cmake/check-not-run)."""

REFUSED = 'refused here: '


def refused(why):
    """The reason of a skip for what the machine refuses: `why`, behind the marker."""
    return REFUSED + why
