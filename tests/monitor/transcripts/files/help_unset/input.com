Help
Help Go
News
