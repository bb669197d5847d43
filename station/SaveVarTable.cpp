// Saved-variable registry. Until it is built it saves and recognises nothing.
#include "station/SaveVarTable.h"

void SaveVarTable::ClearVariables() { namedCount_ = 0; }
void SaveVarTable::RegisterDouble(const char*, double*) {}
void SaveVarTable::WriteVariables(FILEHANDLE) {}
int SaveVarTable::ReadVariableLine(const char*) { return 0; }
