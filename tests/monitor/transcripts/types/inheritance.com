Go
Output-To Call 3 Plain
Output-To Call 4 Counter
Go
Output-To Poll Counter
Next-Transition
Breakpoint-At #QRVREF(TEXT,tests/demo/types_system.cpp,186) -
Breakpoint-At #QRVREF(TEXT,tests/demo/types_system.cpp,270) -
List-Breakpoints
Output-To Poll Plain
Go
Show-C-Line-Number
Stack
Go
Output-To Call 5 Counter
Output-To Clear Counter
Go
Stack
Go
Remove-Breakpoint 1
Remove-Breakpoint 1
Output-To Clear Counter
Next-Transition
List-Process Counter
Next-Transition
Next-Transition
Examine-Variable (Counter) -
Output-To Bump Desk
Output-To Query Desk
Go
List-Process Desk
Examine-Variable (Desk) -
Quit
