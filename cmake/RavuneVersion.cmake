# The project's version, written once: the project, both programs (ravune's About box and
# --version, ravune-calc's --version), the manual pages and the package all take it from here.
# Included before project().
set(RAVUNE_VERSION "1.0.0.1")
