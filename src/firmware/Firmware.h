#pragma once
// Everything the firmware core offers, in one include.
#include "firmware/ByteFile.h"
#include "firmware/Disk.h"
#include "firmware/Examine.h"
#include "firmware/Folders.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"
#include "firmware/Paths.h"
#include "firmware/StagedFile.h"
#include "firmware/WholeFile.h"
#include "firmware/Words.h"
#include "unitbios/unitbios.h"
