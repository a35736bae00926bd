#pragma once
// The image of a record of an open archive: the record buffer cut to the archive's record length,
// as the readers of the event statements and of the absence events' table pass it.

#include <span>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

// The record buffer `r` cut to the open archive's record length.
std::span<char> immagine(std::vector<char>& r, const isam::ArchivioAperto& a);

}  // namespace kal::payslip
