#pragma once
// A header outside every layer folder.
