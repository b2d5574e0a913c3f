Include-File long.com
List-Ready-Queue
Quit
