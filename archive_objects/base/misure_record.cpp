#include "archive_objects/base/misure_record.hpp"

namespace kal::archivi {

int16_t fnPosizioneFineRecord(const toolbox::AISRecord& record) {
    auto& r = const_cast<toolbox::AISRecord&>(record);
    const int n = r.NumeroCampi();
    if (n == 0) return 0;
    const toolbox::RecordField* c = r.Campo(n - 1);
    return static_cast<int16_t>(c->Offset() + c->Lunghezza());
}

int16_t fnLunghezzaBufferRecord(const toolbox::AISRecord& record) {
    auto& r = const_cast<toolbox::AISRecord&>(record);
    for (int i = r.NumeroCampi() - 1; i >= 0; --i) {
        const toolbox::RecordField* c = r.Campo(i);
        if (c->Lunghezza() > 0) return static_cast<int16_t>(c->Offset() + c->Lunghezza());
    }
    return 0;
}

}  // namespace kal::archivi
