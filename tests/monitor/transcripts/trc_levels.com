List-Trace-Values
Set-Trace 2
Next-Transition
Set-Trace system Demo 3
Next-Transition
Set-Trace B 1
Next-Transition
Set-Trace Right 5
Set-Trace Right:1 0
Set-Trace Left 6
List-Trace-Values
Output-To Serve 1 Left
Next-Transition
Next-Transition
Reset-Trace Right:1
Next-Transition
Reset-Trace Left
Go
Reset-Trace Right
Reset-Trace system Demo
List-Trace-Values
Output-To Serve 0 Left
Go
Reset-Trace B
Set-Trace 1
Output-To Serve 0 Left
Go
Set-Trace 3
Set-Trace Left:1 1
Output-To Serve 0 Left
Go
Reset-Trace Left : 1
Set-Trace 9
List-Trace-Values
Set-Trace Left:7 2
Set-Trace Worker : -
Set-Trace channel C 2
Set-Trace Nobody 2
Set-Trace Game x
Set-Trace
?
Game
?
5
List-Trace-Values
Reset-Trace Game
Reset-Trace -
List-Trace-Values
Output-To Serve 0 Left
Go
Set-Trace 4
Set-MSC-Trace Game 3
Set-MSC-Trace Left:1 3
Set-MSC-Trace B 3
Set-MSC-Trace Right 0
Set-MSC-Trace Right ?
1
Set-MSC-Trace - ?
2
List-MSC-Trace-Values
Reset-MSC-Trace B
Reset-MSC-Trace Right
Reset-MSC-Trace -
List-MSC-Trace-Values
Quit
