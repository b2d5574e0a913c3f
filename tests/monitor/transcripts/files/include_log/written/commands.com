Include-File commands.com
Log-Off
Include-File ./commands.com
Include-File /dev/stdout
Command-Log-Off
