List-Breakpoints
Remove-Breakpoint
Show-Breakpoint
Breakpoint-Transition - - - - - - - 2 -
Go
List-Breakpoints
Remove-Breakpoint
Breakpoint-Transition Game - - Idle Urgent env - - List-Input-Port
Go
Output-To Urgent Game
Output-To Urgent Game
Go
Go
Remove-Breakpoint
Breakpoint-Transition Game - - - - - - - -
Breakpoint-Transition - - - - - - - 3 -
Output-Internal Urgent Game null
Output-Internal Urgent Game null
Go
Go
List-Breakpoints
Remove-Breakpoint 1
Remove-Breakpoint
Breakpoint-Transition - - - - - Left 1 - -
Output-Internal Urgent Game null
Output-Internal Urgent Game null
Go
Go
Remove-Breakpoint
Breakpoint-At #QRVREF(TEXT,tests/demo/demo_system.cpp,203) -
Breakpoint-At #QRVREF(TEXT,tests/demo/demo_system.cpp,204) Show-C-Line-Number
Output-To Urgent Game
Output-To Urgent Game
Go
Go
Go
Show-Breakpoint 2
Set-Scope Left
Breakpoint-Variable Rallies Examine-PId
Breakpoint-Output Pong - - - - - -
List-Breakpoints
Remove-Breakpoint 2
Remove-Breakpoint 1
Stop Left
Output-To Urgent Game
Go
List-Breakpoints
Breakpoint-At 17a
Breakpoint-At #qrvref(sdl,x(1),12
Breakpoint-At #QRVREF(FOO,x,1)
Breakpoint-At abc
Breakpoint-At #QRVREF(TEXT,tests/demo/demo_system.cpp,9999) -
Breakpoint-At #QRVREF(TEXT,tests/demo/demo_system.cpp,(463) -
Breakpoint-Transition Nobody
Breakpoint-Transition - - - - - - - - [
List-Breakpoints
Remove-Breakpoint
Breakpoint-Transition - - - - - - - 3 -
Output-To Urgent Game; Output-To Urgent Game; Output-To Urgent Game
Output-To Urgent Game; Output-To Urgent Game
Go
List-Input-Port
List-Breakpoints
