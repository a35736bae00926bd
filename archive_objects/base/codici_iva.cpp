/*
 * Converts the VAT classifications between their stored form, their enumeration value and their
 * description. Forfetario operation kinds, optional regime and nature are stored as text and go
 * straight to their tables. Kind, category and operation kind are stored as numbers, so they pass
 * through `enumDaNumero` and `numeroDaEnum`, which turn the number into the decimal text that the
 * tables use as code. Stored 0 of the operation kind is the one case settled outside the tables,
 * since it also depends on the rate.
 */
#include "archive_objects/base/codici_iva.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

// Codes run on from "9" to "A" and "B", so a code is text and not a number: "9" is 256, "A" 512
// and "B" 1024. This table must not go through `numeroDaEnum`.
constexpr VoceCodice TIPOLOGIA_OPERAZIONE_FORF[] = {
    {"1", 1, "Operazioni effettuate da Imprese in regime forfetario"},
    {"2", 2, "Operazioni effettuate da Professionisti in regime forfetario"},
    {"3", 4, "Attività commerciali"},
    {"4", 8, "Sponsorizzazioni"},
    {"5", 16, "Cessioni o concessioni diritti televisivi o radiofonici"},
    {"6", 32, "Spettacoli sportivi"},
    {"7", 64, "Attività agricole connesse di cui all'art.34 bis D.P.R. 633/72"},
    {"8", 128, "Attività di agriturismo di cui alla L.413/91"},
    {"9", 256, "Operazioni effettuate da soggetti in regime forfetario L. 190/2014"},
    {"A", 512, "Attività agricole connesse 'Enoturistica' (L.205/2017)"},
    {"B", 1024, "Attività agricole connesse 'Oleoturistica' (L.160/2019)"},
};
const TabellaCodici TABELLA_TIPOLOGIA_OPERAZIONE_FORF{TIPOLOGIA_OPERAZIONE_FORF};

// Code and value differ even in this small table: stored 0 is value 1, so a result of 0 from the
// lookup still means that the code is unknown.
constexpr VoceCodice TIPO_IVA[] = {
    {"0", 1, "Non riportato su Chiusura IVA e Dichiarazione IVA", "No ripor. Chius.IVA e Dich.IVA"},
    {"1", 2, "Riportato su Chiusura IVA e Dichiarazione IVA", "Ripor. Chius.IVA e Dich.IVA"},
};
const TabellaCodici TABELLA_TIPO_IVA{TIPO_IVA};

// Code n has value 2 to the power n, for example "10" gives 1024. Codes of two digits work because
// the whole text is compared, so "1" does not match "10".
constexpr VoceCodice CATEGORIA[] = {
    {"0", 1, "Nessun calcolo particolare", "Ness. calc. partic."},
    {"1", 2, "Comporta l'utilizzo del PLAFOND", "Comp. util. PLAF."},
    {"2", 4, "Concorre al calcolo della Cassa Previdenza.", "Conc. calc. Cassa Prev."},
    {"3", 8, "Concorre al calcolo della ritenuta d'acconto", "Conc. calc. rit. acc."},
    {"4", 16, "Concorre al calcolo del contributo previdenziale 10%",
     "Conc. calc. contrib. prev. 10%"},
    {"5", 32, "Concorre al calcolo del contributo I.N.P.S. 4%", "Conc. calc. contrib. Inps 4%"},
    {"6", 64, "Concorre al calcolo delle somme non soggette", "Conc. calc. somme non sog."},
    {"7", 128, "Concorre al calcolo somme non soggette regime convenzionale",
     "Conc. calc. somme non sog. reg. conv."},
    {"8", 256, "Concorre alla formazione del PLAFOND", "Conc. formaz. PLAF."},
    {"9", 512, "Concorre al calcolo delle spese rimborsate", "Conc. calc. spese rimb."},
    {"10", 1024, "Concorre al calcolo della ritenuta ENASARCO", "Conc. calc. rit. ENASARCO"},
    {"11", 2048, "Concorre al calcolo delle spese anticipate", "Conc. calc. spese ant."},
    {"12", 4096, "Concorre al calcolo del contributo ENPAM", "Conc. calc. ENPAM"},
    {"13", 8192, "Altri contributi previdenziali", "Altri contr. previdenziali"},
};
const TabellaCodici TABELLA_CATEGORIA{CATEGORIA};

// The stored number of each kind; 1 (not subject) and 64 (taxable) share 0, told apart by the
// rate, so that row is looked up only by value.
constexpr VoceCodice TIPOLOGIA_OPERAZIONI[] = {
    {"", 1, "Non soggette", "Non sogg."},
    {"1", 2, "Non imponibili", "Non impon."},
    {"2", 4, "Esenti", "Esenti"},
    {"3", 8, "Ad aliquota zero", "Aliq. zero"},
    {"4", 16, "Con IVA non esposta", "IVA non esp."},
    {"5", 32, "Comprensive dell'imposta", "Compr. imposta"},
    {"", 64, "Imponibili", "Impon."},
    {"6", 128, "Escluse art. 15", "Escl. art.15"},
};
const TabellaCodici TABELLA_TIPOLOGIA_OPERAZIONI{TIPOLOGIA_OPERAZIONI};

// The codes run against the values, "1" being 2 and "2" being 1, so neither can be computed from
// the other.
constexpr VoceCodice REGIME_OPZIONALE[] = {
    {"2", 1, "OSS"},
    {"1", 2, "IOSS"},
};
const TabellaCodici TABELLA_REGIME_OPZIONALE{REGIME_OPZIONALE};

constexpr VoceCodice NATURA_IVA[] = {
    {"N1", 1, "EscluseArt15"},     {"N2", 2, "NonSoggette"},    {"N3", 4, "NonImponibili"},
    {"N4", 8, "Esenti"},           {"N5", 16, "RegimeMargine"}, {"N6", 32, "ReverseCharge"},
    {"N7", 64, "IvaAltroStatoUE"},
};
const TabellaCodici TABELLA_NATURA_IVA{NATURA_IVA};

// A stored number through the table of its codes (the numbers in decimal).
int32_t enumDaNumero(const TabellaCodici& tabella, int32_t valore) {
    // The decimal text has no padding or leading zeros, so 7 looks for "7" and not "07". A
    // negative number yields a text such as "-1", which matches no row and reads as 0.
    return tabella.enumDaValore(std::to_string(valore));
}
int32_t numeroDaEnum(const TabellaCodici& tabella, int32_t valore) {
    const std::string codice = tabella.valoreDaEnum(valore);
    // `std::stoi` throws on text that does not start with a number, so this helper suits only
    // tables whose codes are decimal or empty; "N1" from the nature table would throw. The empty
    // test covers both an unknown value and a row with an empty code. A result of 0 is therefore
    // ambiguous: value 1 of the kind table gives it through code "0", and an unknown value gives
    // it too.
    return codice.empty() ? 0 : std::stoi(codice);
}
std::string descritto(const TabellaCodici& tabella, int32_t valore, bool abbreviata,
                      bool maiuscole) {
    // When short text is requested but the row has none, the full one is used; the upper casing
    // comes last and covers either. The fixed false is the lower-case flag, which would otherwise
    // win.
    return conCasing(tabella.descrizione(valore, abbreviata), false, maiuscole);
}

}  // namespace

int32_t fnEnumTipologiaOperazioneForfFromValue(std::string_view codice) {
    return TABELLA_TIPOLOGIA_OPERAZIONE_FORF.enumDaValore(codice);
}
std::string fnValueTipologiaOperazioneForfFromEnum(int32_t valore) {
    return TABELLA_TIPOLOGIA_OPERAZIONE_FORF.valoreDaEnum(valore);
}
std::string fnDescrizioneTipologiaOperazioneForf(int32_t valore) {
    return TABELLA_TIPOLOGIA_OPERAZIONE_FORF.descrizione(valore);
}

int32_t fnEnumTipoIvaCivaFromValue(int32_t valore) {
    return enumDaNumero(TABELLA_TIPO_IVA, valore);
}
int32_t fnValueTipoIvaCivaFromEnum(int32_t tipo) {
    return numeroDaEnum(TABELLA_TIPO_IVA, tipo);
}
std::string fnDescrizioneTipoIvaCiva(int32_t tipo, bool abbreviata, bool maiuscole) {
    return descritto(TABELLA_TIPO_IVA, tipo, abbreviata, maiuscole);
}

int32_t fnEnumCategoriaCivaFromValue(int32_t valore) {
    return enumDaNumero(TABELLA_CATEGORIA, valore);
}
int32_t fnValueCategoriaCivaFromEnum(int32_t categoria) {
    return numeroDaEnum(TABELLA_CATEGORIA, categoria);
}
std::string fnDescrizioneCategoriaCiva(int32_t categoria, bool abbreviata, bool maiuscole) {
    return descritto(TABELLA_CATEGORIA, categoria, abbreviata, maiuscole);
}

int32_t fnEnumTipologiaOperazioniCivaFromValue(int32_t valore, bool conAliquota) {
    // Zero has to be caught before the table: its text "0" is no code there, and the lookup would
    // answer 0. For other numbers the rate plays no part, so 6 reads as 128 with or without it.
    if (valore == 0) return conAliquota ? 64 : 1;
    return enumDaNumero(TABELLA_TIPOLOGIA_OPERAZIONI, valore);
}
int32_t fnValueTipologiaOperazioniCivaFromEnum(int32_t tipologia) {
    // The way back loses the distinction: 1 and 64 both have an empty code and give 0, while 128
    // gives 6. Reading the 0 again needs the rate to recover the right kind.
    return numeroDaEnum(TABELLA_TIPOLOGIA_OPERAZIONI, tipologia);
}
std::string fnDescrizioneTipologiaOperazioniCiva(int32_t tipologia, bool abbreviata,
                                                 bool maiuscole) {
    return descritto(TABELLA_TIPOLOGIA_OPERAZIONI, tipologia, abbreviata, maiuscole);
}

int32_t fnEnumTipoRegimeOpzionaleFromValue(std::string_view codice) {
    return TABELLA_REGIME_OPZIONALE.enumDaValore(codice);
}
std::string fnValueTipoRegimeOpzionaleFromEnum(int32_t regime) {
    return TABELLA_REGIME_OPZIONALE.valoreDaEnum(regime);
}
std::string fnDescrizioneTipoRegimeOpzionale(int32_t regime, bool maiuscole) {
    // The rows have no short text, so the abbreviated flag is fixed to false and only the casing
    // is left to the caller.
    return descritto(TABELLA_REGIME_OPZIONALE, regime, false, maiuscole);
}

int32_t fnEnumNaturaIvaFromValue(std::string_view codice) {
    return TABELLA_NATURA_IVA.enumDaValore(codice);
}
std::string fnValueNaturaIvaFromEnum(int32_t natura) {
    return TABELLA_NATURA_IVA.valoreDaEnum(natura);
}
std::string fnDescrizioneNaturaIva(int32_t natura) {
    return TABELLA_NATURA_IVA.descrizione(natura);
}

}  // namespace kal::archivi
