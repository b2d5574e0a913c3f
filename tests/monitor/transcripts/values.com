Go
Set-Scope Right
Examine-Variable St
Assign-Value St (. 3, 4 .)
Assign-Value St Last 9
Assign-Value St!Hits 5
Examine-Variable St
Assign-Value St {Hits 1}
Assign-Value St ?
Last
4
Assign-Value St ?

(. 2, 3 .)
Examine-Variable -
Assign-Value H 1 7
Assign-Value H(2) 8
Assign-Value H 0:1 (: 1, 2 :)
Examine-Variable H
Examine-Variable H 1:2
Examine-Variable H 3
Assign-Value H 1 x
Assign-Value H 1 'abc
Assign-Value sender Game
Examine-Variable sender
Assign-Value self
Assign-Value Zorro 1
Create Worker null 3
List-Process Worker
Output-To Go 2 Game
Output-To Serve(1) Left
List-Ready-Queue
Set-Scope Game
List-Input-Port
Examine-Signal-Instance 1
Output-Internal Ball(7) Right Left
Set-Scope Right
List-Input-Port
Examine-Signal-Instance
Set-Scope Worker
Set-Timer T 9 5
List-Timer
Examine-Timer-Instance 1
Reset-Timer T 9
Reset-Timer T 9
List-Timer
Now
Proceed-Until 0.5
Now
Proceed-Until 0.25
Proceed-To-Timer
List-Timer
Go
List-Ready-Queue
Examine-Variable (Left) Rallies
Set-Scope Right
Assign-Value Path (. 1, 3, 6 .)
Examine-Variable Path 2
Assign-Value Path 3 9
Examine-Variable Path
Examine-Variable Path 0
Examine-Variable Path 4
