#pragma once
// The front's two operations on an archive class: the list of its records in key order (item key
// and leading fields) and the look-up of one record by the values of key 0, printed field by field.

#include <ostream>
#include <string>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi::fronte {

// Writes one line a record: its item key, then its text fields that are not empty, up to
// `campiMostrati` of them. 0 at least one record, 1 none, -1 the archive could not be read.
int elencaRecord(IUniBusArchivio& classe, std::ostream& uscita, int campiMostrati = 3);
// Reads the record of key 0 with those values and writes "NAME = value" for every field that is
// not empty. 0 found, 1 not found, -1 the archive could not be read or a value does not fit.
int cercaRecord(IUniBusArchivio& classe, const std::vector<std::string>& valoriChiave,
                std::ostream& uscita);
// The collector's entries, one a line.
void scriviErrori(const IUniBusArchivio& classe, std::ostream& uscita);

}  // namespace kal::archivi::fronte
