// Fills the reader list with every reader that can be found. Both give the number added.
#pragma once

namespace qor::reader_list {

// Empties the list first.
int rebuild_from_local_ports();
int add_from_local_network();

}  // namespace qor::reader_list
