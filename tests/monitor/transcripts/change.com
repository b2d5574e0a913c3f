Output-To Urgent Game
Output-To Urgent Left
Output-To Ball Left
Output-Internal Urgent Left
Output-Internal Urgent Game null
List-Input-Port
Examine-Signal-Instance 2
Rearrange-Input-Port 1 2
List-Input-Port
Remove-Signal-Instance 1
List-Input-Port
Go
Output-Via Urgent -
Output-Via Urgent C
Output-Via Urgent RL
List-Ready-Queue
Output-None Game
Nextstate Busy
Nextstate Working
Nextstate -
List-Process Game
Stop Left
List-Process Left
Create Left null
Create Left null
yes
List-Process Left
Create Right Game
n
Stop Game
Scope
List-Ready-Queue
Go
List-Ready-Queue
Output-To Serve(0) Left:3
Create Worker null 3
List-Ready-Queue
Set-Scope Worker
Set-Timer T 1 0
Set-Timer T 2 0
Set-Scope Left:3
Next-Transition
Scope
List-Timer
List-Input-Port
