#include "archive_objects/tabelle_iva/dati_annuali_iva.hpp"

#include "platform/descriptors/uniarc01/dati_annuali_iva.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_DATI_ANNUALI_IVA = 39;
// The year bound of the search for the last year: a record of that year is not counted.
constexpr int32_t ANNO_LIMITE = 9999;

}  // namespace

cUniBusCIVAAN::cUniBusCIVAAN()
    : IUniBusArchivio(
          {"cUniBusCIVAAN", ID_DATI_ANNUALI_IVA, pds::uniarc01::dati_annuali_iva::LAYOUT}) {
    ImpostaCodiceAzienda(0);
}

std::string cUniBusCIVAAN::TipoRecord(int32_t tipo) {
    return tipo == 0 ? "A" : tipo == 1 ? "B" : "";
}

std::string cUniBusCIVAAN::GetMacro(int indice) const {
    static const char* const NOMI[] = {"CIVANTIPORECORD", "CIVANCODICEIVA", "CIVANANNO",
                                       "CIVANCODDICHIVA"};
    return indice >= 0 && indice < 4 ? NOMI[indice] : "";
}

std::vector<int> cUniBusCIVAAN::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1, 2};
        case 1:
            return {0, 2, 1};
        default:
            return {};
    }
}

void cUniBusCIVAAN::SetKey0(const std::string& t, int32_t codiceIva, int32_t anno, bool f) {
    SetKey(0, {testo(t), codiceIva, anno}, f);
}
void cUniBusCIVAAN::SetKey1(const std::string& t, int32_t anno, int32_t codiceIva, bool f) {
    SetKey(1, {testo(t), anno, codiceIva}, f);
}
int cUniBusCIVAAN::FilterKey0(const std::string& t, int32_t codiceIva, int32_t anno) {
    return FilterKey(0, {testo(t), codiceIva, anno});
}
int cUniBusCIVAAN::FilterKey1(const std::string& t, int32_t anno, int32_t codiceIva) {
    return FilterKey(1, {testo(t), anno, codiceIva});
}

std::string cUniBusCIVAAN::GetItemKey(const std::string& tipoRecord, int32_t codiceIva,
                                      int32_t anno) {
    try {
        if (!tipoRecord.empty())
            return "K|" + tipoRecord + "|" + std::to_string(codiceIva) + "|" + std::to_string(anno);
        return "K|" + FldTipoRecord() + "|" + std::to_string(FldCodiceIVA()) + "|" +
               std::to_string(FldAnno());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

int cUniBusCIVAAN::OpenArchivio(int modoApertura, int tipoBlocco, int chiave) {
    const int handle = IUniBusArchivio::OpenArchivio(modoApertura, tipoBlocco, chiave);
    if (handle < 0 && Archivio() != nullptr) Archivio()->Chiudi();
    return handle;
}

int cUniBusCIVAAN::ReadCodiceIVA(int32_t codiceIva, int32_t anno, bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadCodiceIVA()");
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0(TipoRecord(0), codiceIva, anno);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

int32_t cUniBusCIVAAN::GetUltimoAnno() {
    const std::string testoMembro = membro(".GetUltimoAnno()");
    int32_t esito = 0;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0(TipoRecord(1), 0, ANNO_LIMITE);
            auto& r = record();
            const int stato = r.Requery();
            if (stato < 0) {
                esito = -1;
            } else if (stato == 0 || stato == 1) {
                // The record before the bound, or the archive's last when nothing follows it.
                const int mossa = stato == 0 ? r.MovePrevious() : r.MoveLast();
                if (mossa < 0)
                    esito = -1;
                else if (mossa == 0 && FldTipoRecord() == TipoRecord(1))
                    esito = FldAnno();
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return 0;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

}  // namespace kal::archivi
