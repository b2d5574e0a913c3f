Set-Trace 5
Go
Breakpoint-Output Pong - - - - - -
Output-To Serve 0 Left
Go
Go
Remove-Breakpoint 1
Set-Trace 0
Set-Trace Right 3
Output-To Serve 0 Left
Next-Visible-Transition
Go
Reset-Trace Right
Set-Trace 5
Output-To Go 1 Game
Output-To Urgent Game
Next-Transition
Next-Transition
Next-Transition
Next-Transition
Next-Transition
Next-Transition
Set-Scope Worker
Output-Internal Ack Worker Game
Output-Internal Ack Worker Game
Set-Timer T 2 9
List-Timer
Go
Output-To Go -1 Game
Go
Quit
