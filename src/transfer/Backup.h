#pragma once

#include "data/Records.h"

/// Copies the show, as it is stored, into a new one titled "BAK_Hamlet_20260305070809".
Shows BackupShow(const Shows& show, Database& db);
