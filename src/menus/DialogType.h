#pragma once

// The shared dialog's buttons: Yes and No, or one Ok.
enum class DialogType { YesNo = 0, Ok = 1 };
