# failing_allocation.cpp stands between the program and operator new.
target_link_options(${program} PRIVATE LINKER:--wrap=_Znwm)
