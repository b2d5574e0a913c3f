Show-C-Line-Number
Show-Previous-Symbol
Step-Symbol
Show-Next-Symbol
Show-Previous-Symbol
Show-C-Line-Number
List-Ready-Queue
Stack
Examine-PId
Step-Symbol 5
Show-C-Line-Number
Step-Statement 2
Show-Next-Symbol
Next-Symbol
Finish
List-Ready-Queue
Output-To Urgent Game
Step-Symbol 2
Step-Symbol junk
Now
