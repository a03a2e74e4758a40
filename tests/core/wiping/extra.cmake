# The test looks into each buffer as it is released: operator delete, without and with a size.
target_link_options(${program} PRIVATE LINKER:--wrap=_ZdlPv,--wrap=_ZdlPvm)
