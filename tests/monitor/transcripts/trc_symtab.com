SymbolTable
Print-Paths
