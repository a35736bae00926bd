#include "testing/costruttore_record.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/codifiche.hpp"

namespace kal::testing {

CostruttoreRecord::CostruttoreRecord(std::string_view layout) {
    if (const pds::Tracciato* t = pds::trovaTracciato(layout)) {
        record_.emplace(*t);
    } else {
        ADD_FAILURE() << "no layout named " << layout;
    }
}

CostruttoreRecord::CostruttoreRecord(const pds::Tracciato& tracciato) {
    record_.emplace(tracciato);
}

const pds::Campo* CostruttoreRecord::campo(std::string_view nome) {
    if (!record_) return nullptr;
    const pds::Campo* c = pds::trovaCampo(record_->tracciato(), nome);
    if (c == nullptr)
        ADD_FAILURE() << "layout " << record_->tracciato().nome << " has no field " << nome;
    return c;
}

CostruttoreRecord& CostruttoreRecord::testo(std::string_view nome, std::string_view valore,
                                            int ripetizione) {
    if (const pds::Campo* c = campo(nome); c && !record_->setTesto(*c, valore, ripetizione)) {
        ADD_FAILURE() << "text \"" << valore << "\" refused by field " << nome;
    }
    return *this;
}

CostruttoreRecord& CostruttoreRecord::intero(std::string_view nome, long valore, int ripetizione) {
    if (const pds::Campo* c = campo(nome); c && !record_->setIntero(*c, valore, ripetizione)) {
        ADD_FAILURE() << "integer " << valore << " refused by field " << nome;
    }
    return *this;
}

CostruttoreRecord& CostruttoreRecord::decimale(std::string_view nome, std::string_view valore,
                                               int ripetizione) {
    const pds::Campo* c = campo(nome);
    if (c == nullptr) return *this;
    auto d = core::Dec::daTesto(valore);
    if (!d || !record_->setDec(*c, *d, ripetizione)) {
        ADD_FAILURE() << "decimal " << valore << " refused by field " << nome;
    }
    return *this;
}

CostruttoreRecord& CostruttoreRecord::data(std::string_view nome, int anno, int mese, int giorno,
                                           int ripetizione) {
    const pds::Campo* c = campo(nome);
    if (c == nullptr) return *this;
    int32_t n = core::numeroGiorno(anno, mese, giorno);
    if (n == 0 || !record_->setData(*c, n, ripetizione)) {
        ADD_FAILURE() << "date " << anno << "-" << mese << "-" << giorno << " refused by " << nome;
    }
    return *this;
}

CostruttoreRecord& CostruttoreRecord::byte(int offset, std::string_view valore) {
    if (!record_ || offset < 0 || offset + static_cast<int>(valore.size()) > record_->lunghezza()) {
        ADD_FAILURE() << "bytes at " << offset << " past the record";
        return *this;
    }
    std::memcpy(record_->dati() + offset, valore.data(), valore.size());
    return *this;
}

}  // namespace kal::testing
