Set-Trace 0
Output-To Serve 1 Left
Output-To Go 1 Game
Output-To Urgent Game
Go
Print-Coverage-Table ?
coverage.cov
Clear-Coverage-Table
Output-To Ping 3 Game
Output-To Urgent Game
Go
Print-Coverage-Table stdout
Print-Coverage-Table no-such-dir/x.cov
Print-Coverage-Table /dev/full
Quit
