Help
Help Set-Trace
Help Reset-M
Help Set
Help Nothing-Like-This
Help List-MSC
News
Help @
