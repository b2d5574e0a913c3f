Help
News
Show-Versions
