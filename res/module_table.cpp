// The program's resource table: everything the framework looks up by id.
#include "res/icons.h"
#include "res/main_frame_resources.h"
#include "res/registry_script.h"
#include "res/shell_resource_ids.h"
#include "res/shell_resources.h"
#include "res/string_table.h"
#include "res/version_block.h"

namespace {

// Gathers the resources that the other files define into the one table handed to the framework,
// wrapping the single menu, accelerator table and script in arrays.
const MenuResource kMenus[] = {kMainFrameMenu};
const AcceleratorResource kAccelerators[] = {kMainFrameAccelerators};
// A raw resource is told apart by its type name as well as its id.
const RawResource kRaw[] = {{"REGISTRY", IDR_RAVUNE, kRavuneRegistryScript}};

}  // namespace

// Designated initialisers must follow the order in which ModuleResources declares its members.
const ModuleResources kRavuneResources = {
    .menus = kMenus,
    .accelerators = kAccelerators,
    .strings = kRavuneStrings,
    .icons = kRavuneIcons,
    .raw = kRaw,
    .version = &kRavuneVersionBlock,
    .desktopEntry = "org.ravune.Ravune",
};
