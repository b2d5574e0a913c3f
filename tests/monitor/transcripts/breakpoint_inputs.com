Breakpoint-At #QRVREF(TEXT,tests/demo/demo_system.cpp,324) -
Breakpoint-At #QRVREF(TEXT,tests/demo/demo_system.cpp,337) -
List-Breakpoints
Output-To Go 2 Game
Go
Show-Next-Symbol
List-Input-Port Worker
Go
Show-Next-Symbol
Examine-Variable (Worker) Count
Go
Quit
