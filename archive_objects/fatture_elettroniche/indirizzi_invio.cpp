#include "archive_objects/fatture_elettroniche/indirizzi_invio.hpp"

#include <fmt/format.h>

#include <variant>

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/fatture_elettroniche/codici_fatture_elettroniche.hpp"
#include "platform/descriptors/uniarc01/prgfat_indirizzi.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_PRGFAT_INDIRIZZI = 21;

constexpr const char* kCampi[] = {"PRGFATTIPOREC", "PRGFATANNO",    "PRGFATCODICE", "PRGFATNUMXML",
                                  "PRGFATSEZXML",  "PRGFATNUMELEM", "PRGEMLPROVEN", "PRGEMLTO",
                                  "PRGEMLCC",      "PRGEMLCCN",     "PRGEMLTOPEC",  "PRGEMLCCPEC"};

}  // namespace

cUniBusPRGFATInd::cUniBusPRGFATInd()
    : FilePrgFat({"cUniBusPRGFATInd", ID_ARCHIVIO_PRGFAT_INDIRIZZI,
                  pds::uniarc01::prgfat_indirizzi::LAYOUT}) {}

std::string cUniBusPRGFATInd::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(kCampi)) ? kCampi[indice] : "";
}

std::vector<int> cUniBusPRGFATInd::campiChiave(int chiave) const {
    if (chiave == 0) return {0, 1, 2, 3, 4, 5};
    return {};
}

std::string cUniBusPRGFATInd::testoCampo(std::string_view nome) {
    const Valore v = valore(nome);
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return testoValore(v);
}

int32_t cUniBusPRGFATInd::numeroCampo(std::string_view nome) {
    const Valore v = valore(nome);
    const auto* n = std::get_if<int32_t>(&v);
    return n != nullptr ? *n : 0;
}

int32_t cUniBusPRGFATInd::FldSezioneXml() {
    return fnEnumSezioneXmlFromValue(testoCampo("PRGFATSEZXML"));
}
void cUniBusPRGFATInd::ImpostaFldSezioneXml(int32_t v) {
    scrivi("PRGFATSEZXML", testo(fnValueSezioneXmlFromEnum(v)));
}
int32_t cUniBusPRGFATInd::FldProvenienzaDocumento() {
    return fnEnumProvenienzaDocumentoFromValue(testoCampo("PRGEMLPROVEN"));
}
void cUniBusPRGFATInd::ImpostaFldProvenienzaDocumento(int32_t v) {
    scrivi("PRGEMLPROVEN", testo(fnValueProvenienzaDocumentoFromEnum(v)));
}

std::string cUniBusPRGFATInd::FldProvenienzaDocumentoDescrizione(int32_t tipo, bool abbreviata,
                                                                 bool maiuscole) {
    std::string d =
        fnDescrizioneProvenienzaDocumento(tipo != 0 ? tipo : FldProvenienzaDocumento(), abbreviata);
    return maiuscole && !d.empty() ? maiuscolo(d) : d;
}

void cUniBusPRGFATInd::SetKey0(const std::string& tipoRecord, int32_t anno, int32_t codice,
                               int32_t numeroXml, const std::string& sezioneXml,
                               int32_t numeroSezioneXml, bool filtro) {
    SetKey(0, {testo(tipoRecord), anno, codice, numeroXml, testo(sezioneXml), numeroSezioneXml},
           filtro);
}

void cUniBusPRGFATInd::scriviDefault() {
    ImpostaFldTipoRecord(TipoRecord());
    scrivi("PRGFATSEZXML", testo(TipoRecordIndirizzi()));
}

std::string cUniBusPRGFATInd::testoRecordAvanzamento() {
    return fmt::format("{} {} {}", FldTipoRecord(), FldAnno(), FldCodice());
}

int cUniBusPRGFATInd::fnCancellaIndirizziEmail(int32_t anno, int32_t codiceTrasmittente,
                                               int32_t progressivoXml) {
    int esito = 0;
    if (OpenArchivio(3, 1, 0) < 0) return 0;
    SetDefault(true);
    const std::string sezione = TipoRecordIndirizzi();
    SetKey0(TipoRecord(), anno, codiceTrasmittente, progressivoXml, sezione, 0, false);
    SetKey0(TipoRecord(), anno, codiceTrasmittente, progressivoXml, sezione, cUniEnv01::MAX_INT,
            true);
    if (Load({}, true, true, false, false) == 0 && Items()->Count() > 0) {
        auto& r = record();
        r.ImpostaEnabledBinding(false);
        for (const auto& item : *Items()) {
            try {
                ImpostaItem(item);
                SetKey0(FldTipoRecord(), FldAnno(), FldCodice(), FldNumeroXml(), sezione,
                        FldNumeroSezioneXml(), false);
                if (Read(false, false) == 0) esito = Delete();
            } catch (...) {
                // A failing step is passed over and the walk goes on with the next row.
            }
        }
        r.ImpostaEnabledBinding(true);
    }
    CloseArchivio();
    return esito;
}

}  // namespace kal::archivi
