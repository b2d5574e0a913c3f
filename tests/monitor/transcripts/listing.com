List-Process -
List-Process Worker
List-Process Left
Examine-PId
Examine-PId Left
Stack
Up
Down
List-Input-Port
List-Input-Port Game
Examine-Signal-Instance
List-Timer
Examine-Timer-Instance
Rearrange-Ready-Queue 3 1
List-Ready-Queue
Rearrange-Ready-Queue 1 3
List-Ready-Queue
Rearrange-Ready-Queue 2 2
Go
Set-Scope Right
Examine-Variable -
Examine-Variable St
Examine-Variable St Hits
Examine-Variable St!Last
Examine-Variable St ?
Hits
Examine-Variable S
Examine-Variable Zorro
Examine-Variable (Left) -
Examine-Variable (Left) Ral
Examine-Variable parent
Examine-Variable self
Scope
Examine-Variable ( Game ) -
List-Ready-Queue
Rearrange-Ready-Queue
