#include "archive_objects/fatture_elettroniche/codici_fatture_elettroniche.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

constexpr VoceCodice kSezioniXml[] = {{"A", 1, ""}, {"N", 2, ""}};

constexpr VoceCodice kProvenienze[] = {
    {"P", 1, "Parcellazione", "Parc."},
    {"F", 2, "Fatturazione", "Fatt."},
    {"E", 4, "Altre procedure", "Acq."},
};

constexpr VoceCodice kStati[] = {
    {"1", 1, "Generato", "Gen."},
    {"2", 2, "Inviato", "Inv."},
    {"4", 4, "Accettato", "Acc."},
    {"8", 8, "Rifiutato PA", "Rif. PA"},
    {"32", 32, "Rifiutato SDI", "Rif. SDI"},
    {"64", 64, "Decorrenza termini", "Decorr. Term."},
    {"128", 128, "Non Consegnato", "N. Cons."},
};

constexpr VoceCodice kTipiDocumento[] = {
    {"P", 1, "Parcella", "Parc."},
    {"F", 2, "Fattura", "Fatt."},
    {"N", 4, "Nota credito", "N. cre."},
    {"O", 8, "Nota debito", "N. deb."},
    {"T", 16, "Autofattura", "AutoFt."},
    {"p", 32, "Acconto su Parcella", "Acc. Parc."},
    {"f", 64, "Acconto su Fattura", "Acc. Fatt."},
    {"A", 128, "Fattura differita di cui all'art. 21, comma 4, lett. a)",
     "Fatt. differita art.21, c.4, lett. a)"},
    {"B", 256, "Fattura differita di cui all'art. 21, comma 4, terzo periodo lett. b)",
     "Fatt. differita art.21, c. 4, lett. b)"},
    {"C", 512, "Cessione di beni ammortizzabili e per passaggi interni (ex art.36 DPR 633/72)",
     "Cessione beni ammort./Pass. interni"},
    {"U", 1024, "Fattura per autoconsumo o per cessioni gratuite senza rivalsa",
     "Autoconsumo/Cess. gratuite senza rivalsa"},
    {"G", 2048, "Integrazione fattura reverse charge interno"},
    {"H", 4096, "Integrazione/autofattura per acquisto servizi dall'estero",
     "Integr./autoft. acq. servizi dall'estero"},
    {"I", 8192, "Integrazione per acquisto di beni intracomunitari",
     "Integrazione per acq. beni intracom."},
    {"J", 16384, "Integrazione/autofattura per acquisto di beni ex art.17 c.2 DPR 633/72",
     "Integr./autoft. acquisto di beni ex art.17"},
    {"K", 32768,
     "Autofattura per regolarizzazione e integrazione delle fatture (ex art.6 c.8 e 9-bis d.lgs. "
     "471/97  o  art.46 c.5 D.L. 331/93)",
     "Autoft. per regolarizzazione e integr. fatture"},
    {"L", 65536, "Autofattura per splafonamento"},
    {"M", 131072, "Estrazione beni da Deposito IVA"},
    {"Q", 262144, "Estrazione beni da Deposito IVA con versamento dell'IVA",
     "Estrazione beni da Dep. IVA con vers."},
    {"R", 524288, "Autofattura per conto del cedente/prestatore",
     "Autofattura conto di cedente/prestatore"},
    {"S", 8388608, "Acquisto San Marino (fat.cartcea)", "Acquisto San Marino"},
};

constexpr TabellaCodici sezioni{kSezioniXml};
constexpr TabellaCodici provenienze{kProvenienze};
constexpr TabellaCodici stati{kStati};
constexpr TabellaCodici tipiDocumento{kTipiDocumento};

}  // namespace

int32_t fnEnumSezioneXmlFromValue(std::string_view codice) {
    return sezioni.enumDaValore(codice);
}
std::string fnValueSezioneXmlFromEnum(int32_t valore) {
    return sezioni.valoreDaEnum(valore);
}

int32_t fnEnumProvenienzaDocumentoFromValue(std::string_view codice) {
    return provenienze.enumDaValore(codice);
}
std::string fnValueProvenienzaDocumentoFromEnum(int32_t valore) {
    return provenienze.valoreDaEnum(valore);
}
std::string fnDescrizioneProvenienzaDocumento(int32_t valore, bool abbreviata) {
    return provenienze.descrizione(valore, abbreviata);
}

std::string fnDescrizioneStatoPrgFat(int32_t valore, bool abbreviata) {
    return stati.descrizione(valore, abbreviata);
}

int32_t fnEnumTipoDocumentoPrgFatFromValue(std::string_view codice) {
    return tipiDocumento.enumDaValore(codice);
}
std::string fnValueTipoDocumentoPrgFatFromEnum(int32_t valore) {
    return tipiDocumento.valoreDaEnum(valore);
}
std::string fnDescrizioneTipoDocumentoPrgFat(int32_t valore, bool abbreviata) {
    return tipiDocumento.descrizione(valore, abbreviata);
}

int32_t fnEnumTipoFirmaFromValue(int32_t numero) {
    return numero == 1 ? 1 : 0;
}
std::string fnValueTipoFirmaFromEnum(int32_t valore) {
    return valore == 0 || valore == 1 ? std::to_string(valore) : std::string();
}

}  // namespace kal::archivi
