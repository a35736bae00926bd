#include "archive_objects/fatture_elettroniche/file_prgfat.hpp"

#include <variant>

namespace kal::archivi {

namespace {

int32_t numero(const Valore& v) {
    const auto* n = std::get_if<int32_t>(&v);
    return n != nullptr ? *n : 0;
}

}  // namespace

int32_t FilePrgFat::prossimoNumeroXml(const std::string& tipoRecord, int32_t anno,
                                      int32_t codiceTrasmittente) {
    const std::string testoMembro = membro(".GetNextProgressivoXml()");
    int32_t esito = 1;
    try {
        if (anno == 0 || codiceTrasmittente == 0) {
            Error()->AddIsamError(testoMembro, ERR_DATI_NON_VALIDI, "Dati non validi",
                                  GetPathArchivio(false), "", ERR_DATI_NON_VALIDI);
            return -1;
        }
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        // The row just before the first key of the next transmitter is the highest XML number of
        // this kind, year and transmitter, whenever there is one.
        auto& r = record();
        scrivi("PRGFATTIPOREC", testo(tipoRecord));
        scrivi("PRGFATANNO", anno);
        scrivi("PRGFATCODICE", codiceTrasmittente + 1);
        scrivi("PRGFATNUMXML", 0);
        scrivi("PRGFATSEZXML", testo(""));
        scrivi("PRGFATNUMELEM", 0);
        bool candidato = false;
        const int stato = r.Requery();
        if (stato == 0) {
            const int prima = r.MovePrevious();
            if (prima == 0) {
                candidato = true;
            } else if (prima < 0) {
                segnalaArchivio(".GetNextProgressivoXml()", true, "<MovePrevious>");
                esito = -1;
            }
        } else if (stato > 0) {
            candidato = r.MoveLast() == 0;
        } else {
            segnalaArchivio(".GetNextProgressivoXml()", true, "<Requery>");
            esito = -1;
        }
        if (candidato) {
            const Valore tipo = valore("PRGFATTIPOREC");
            const auto* t = std::get_if<std::string>(&tipo);
            if (t != nullptr && *t == tipoRecord &&
                numero(valore("PRGFATCODICE")) == codiceTrasmittente &&
                numero(valore("PRGFATANNO")) == anno)
                esito = numero(valore("PRGFATNUMXML")) + 1;
        }
        return esito;
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
}

}  // namespace kal::archivi
