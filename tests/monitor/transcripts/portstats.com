Set-Trace 0
Output-To Urgent Game
Output-To Urgent Game
Output-To Urgent Game
Set-Scope Game
Remove-Signal-Instance 1
Remove-Signal-Instance 2
Output-To Urgent Game
Output-To Urgent Game
Rearrange-Input-Port 1 3
Rearrange-Input-Port 3 2
List-Input-Port
Print-Coverage-Table stdout
Output-To Urgent Game
Stop Game
Create Game null
List-Process Game
Set-Scope Game:2
Output-To Urgent Game:2
Output-To Urgent Game:2
Output-To Urgent Game:2
Output-To Urgent Game:2
Remove-Signal-Instance 4
Output-To Urgent Game:2
Output-To Urgent Game:2
List-Input-Port
Print-Coverage-Table stdout
Quit
