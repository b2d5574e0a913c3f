Go
Stop Desk Front
Stop Desk Front
Set-Scope Desk Front
Down Front
Output-None Desk Front
Set-Scope Desk Back
Stack
Stop Desk -
List-Process Desk
Quit
