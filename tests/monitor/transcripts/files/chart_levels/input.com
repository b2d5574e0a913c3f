Set-Trace 0
Set-MSC-Trace Right 0
Set-MSC-Trace Left 2
Set-MSC-Trace Game 0
Go
Output-To Go 1 Game
Next-Transition
Next-Transition
Start-Batch-MSC-Log 0 void.mpr
Output-To Serve 1 Left
Go
Stop-MSC-Log
Reset-MSC-Trace Right
Reset-MSC-Trace Left
Reset-MSC-Trace Game
Set-MSC-Trace B 3
Output-To Serve 0 Left
Start-Batch-MSC-Log 1 blocks.mpr
Output-To Serve 0 Left
Go
Quit
