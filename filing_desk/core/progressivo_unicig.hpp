#pragma once
// The numbering of a worker-month's UniEmens-CIG elements: each record type ("UC" the events of
// the declaration month, "UP" those of the month before) has its own sequence of progressives.

#include <cstdint>
#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// One more than the highest progressive of the elements of that record type of the worker-month
// record's worker and month in the company's "unicig_r", 1 when there is none; 0 (after the
// archive's open message) when the archive cannot be opened.
int32_t fnProssimoProgressivoUnicig(int32_t azienda, const toolbox::AISRecord& mtele,
                                    const std::string& tipoRecord);

}  // namespace kal::desk
