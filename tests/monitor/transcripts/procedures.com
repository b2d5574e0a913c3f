Output-To Go 2 Game
Next-Transition
Next-Transition
Next-Transition
Next-Transition
List-Ready-Queue
Next-Transition
List-Timer
Step-Symbol 2
Show-Next-Symbol
Next-Symbol 2
Stack
Step-Symbol
Stack
List-Ready-Queue
Examine-PId
Up
Down
Finish
List-Process Worker
Next-Symbol
Stack
Finish
Stack
Step-Symbol
Show-C-Line-Number
List-Process Worker
List-Ready-Queue
Next-Transition
Examine-Variable (Worker) -
Go
List-Process Worker
