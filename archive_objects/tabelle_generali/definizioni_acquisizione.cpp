#include "archive_objects/tabelle_generali/definizioni_acquisizione.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <span>

#include "archive_objects/base/misure_record.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_SPEACQ = 22;
// Above every users' code: the record before it is the module's last import definition.
constexpr int32_t SPECIFICA_OLTRE_ULTIMA = 32000;

struct Voce {
    int32_t valore;
    const char* codice;
    const char* descrizione;
};

constexpr Voce TIPI_FILE[] = {{1, "T", "File di testo"},
                              {2, "D", "File di testo con delimitatore"},
                              {3, "F", "File con record a lunghezza fissa"},
                              {4, "E", "File Excel"},
                              {5, "X", "File Xml"}};
constexpr Voce TIPI_DELIMITATORE[] = {
    {1, "1", "Tabulazione"}, {2, "2", "Punto e virgola"}, {3, "3", "Virgola"}, {9, "9", "Altro"}};
constexpr Voce TIPI_IDENTIFICATORE[] = {{1, "N", "Numerica"},
                                        {2, "A", "Alfabetica"},
                                        {3, "F", "Alfanumerica"},
                                        {4, "C", "Fissa"},
                                        {5, "S", "Spazio"}};
constexpr Voce TIPI_REGOLA[] = {{1, "I", "Inclusione"}, {2, "E", "Esclusione"}};

int32_t daCodice(std::span<const Voce> t, const std::string& codice) {
    for (const auto& v : t)
        if (codice == v.codice) return v.valore;
    return 0;
}
const Voce* daValore(std::span<const Voce> t, int32_t valore) {
    for (const auto& v : t)
        if (valore == v.valore) return &v;
    return nullptr;
}
std::string codiceDi(std::span<const Voce> t, int32_t valore) {
    const Voce* v = daValore(t, valore);
    return v ? v->codice : "";
}
std::string descrizioneDi(std::span<const Voce> t, int32_t valore) {
    const Voce* v = daValore(t, valore);
    return v ? v->descrizione : "";
}

}  // namespace

cUniBusSPEACQ::cUniBusSPEACQ()
    : IUniBusArchivio(
          {"cUniBusSPEACQ", ID_SPEACQ, pds::uniarc01::definizioni_acquisizione::LAYOUT}) {
    if (Record() != nullptr) lunghezzaBuffer_ = fnLunghezzaBufferRecord(*Record());
}

std::string cUniBusSPEACQ::Buffer() {
    return record().Buffer().substr(
        0, static_cast<std::size_t>(std::max<int16_t>(lunghezzaBuffer_, 0)));
}

std::string cUniBusSPEACQ::GetMacro(int indice) const {
    static const char* const NOMI[] = {"SPEACQMODULO",  "SPEACQCODSPECIF", "SPEACQTIPOREC",
                                       "SPEACQCODFILE", "SPEACQCODTIPODA", "SPEACQCODICEFLD",
                                       "SPAACQPROGRES", "SPAACQSUBPROGR"};
    return indice >= 0 && indice < 8 ? NOMI[indice] : "";
}

std::vector<int> cUniBusSPEACQ::campiChiave(int chiave) const {
    return chiave == 0 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7} : std::vector<int>{};
}

std::string cUniBusSPEACQ::testoRecordAvanzamento() {
    return fmt::format("{} {} {} {} {}", FldTipoRecord(), FldCodiceModulo(), FldCodiceSpecifica(),
                       FldCodiceFile(), FldCodiceDato());
}

std::string cUniBusSPEACQ::nomeVista(int tipoVista) const {
    return tipoVista >= 0 && tipoVista <= 3 ? fmt::format("uniacqv{}", tipoVista) : "";
}

int cUniBusSPEACQ::IsValid(int operazione) {
    IUniBusArchivio::IsValid(operazione);
    Messages()->Clear();
    return 0;
}

int32_t cUniBusSPEACQ::GetNextCodiceSpecifica(const std::string& codiceModulo) {
    const std::string testoMembro = membro(".GetNextCodiceSpecifica()");
    int32_t esito = FirstCodiceSpecificaUtente;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey0(codiceModulo, SPECIFICA_OLTRE_ULTIMA, "", 0, 0, 0, 0, 0, false);
            auto& r = record();
            const int stato = r.Requery();
            bool trovato = false;
            if (stato == 0) {
                const int indietro = r.MovePrevious();
                if (indietro == 0) {
                    trovato = true;
                } else if (indietro < 0) {
                    segnalaArchivio(".GetNextCodiceSpecifica()", true, "<MovePrevious>");
                    esito = -1;
                }
            } else if (stato > 0) {
                trovato = r.MoveLast() == 0;
            } else {
                segnalaArchivio(".GetNextCodiceSpecifica()", true, "<Requery>");
                esito = -1;
            }
            if (trovato && FldCodiceModulo() == codiceModulo &&
                FldCodiceSpecifica() >= FirstCodiceSpecificaUtente) {
                esito = FldCodiceSpecifica() + 1;
                if (esito > UltimoCodiceSpecifica) esito = -2;
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

void cUniBusSPEACQ::SetKey0(const std::string& modulo, int32_t specifica,
                            const std::string& tipoRecord, int32_t file, int32_t dato,
                            int32_t field, int32_t progressivo, int32_t subProgressivo, bool f) {
    SetKey(0,
           {testo(modulo), specifica, testo(tipoRecord), file, dato, field, progressivo,
            subProgressivo},
           f);
}

int cUniBusSPEACQ::FilterKey0(const std::string& modulo, int32_t specifica,
                              const std::string& tipoRecord, int32_t file, int32_t dato,
                              int32_t field, int32_t progressivo, int32_t subProgressivo) {
    return FilterKey(0, {testo(modulo), specifica, testo(tipoRecord), file, dato, field,
                         progressivo, subProgressivo});
}

std::string cUniBusSPEACQ::GetItemKey(const std::string& modulo, int32_t specifica,
                                      const std::string& tipoRecord, int32_t file, int32_t dato,
                                      int32_t field, int32_t progressivo, int32_t subProgressivo) {
    try {
        if (!tipoRecord.empty())
            return fmt::format("K|{}|{}|{}|{}|{}|{}|{}|{}", modulo, specifica, tipoRecord, file,
                               dato, field, progressivo, subProgressivo);
        return fmt::format("K|{}|{}|{}|{}|{}|{}|{}|{}", FldCodiceModulo(), FldCodiceSpecifica(),
                           FldTipoRecord(), FldCodiceFile(), FldCodiceDato(), FldCodiceField(),
                           FldProgressivo(), FldSubProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

int32_t cUniBusSPEACQ::FldOperazione() {
    const std::string t = testoDi("SPEACQOPER");
    const double numero = std::strtod(t.c_str(), nullptr);
    return static_cast<int32_t>(std::nearbyint(numero));
}

int32_t cUniBusSPEACQ::GetEnumTipoFile(const std::string& v) {
    return daCodice(TIPI_FILE, v);
}
std::string cUniBusSPEACQ::GetValueTipoFile(int32_t v) {
    return codiceDi(TIPI_FILE, v);
}
int32_t cUniBusSPEACQ::GetEnumTipoDelimitatore(const std::string& v) {
    return daCodice(TIPI_DELIMITATORE, v);
}
std::string cUniBusSPEACQ::GetValueTipoDelimitatore(int32_t v) {
    return codiceDi(TIPI_DELIMITATORE, v);
}
std::string cUniBusSPEACQ::GetValueDelimitatore(int32_t v) {
    return v == 1 ? "\t" : v == 2 ? ";" : v == 3 ? "," : "";
}
int32_t cUniBusSPEACQ::GetEnumTipoIdentificatore(const std::string& v) {
    return daCodice(TIPI_IDENTIFICATORE, v);
}
std::string cUniBusSPEACQ::GetValueTipoIdentificatore(int32_t v) {
    return codiceDi(TIPI_IDENTIFICATORE, v);
}
int32_t cUniBusSPEACQ::GetEnumTipoRegolaFromValue(const std::string& v) {
    return daCodice(TIPI_REGOLA, v);
}
std::string cUniBusSPEACQ::GetValueTipoRegolaFromEnum(int32_t v) {
    return codiceDi(TIPI_REGOLA, v);
}

std::string cUniBusSPEACQ::GetValoriDescFormatoData() {
    static const char* const FORMATI[] = {"gg_mm_aaaa", "gg_mm_aa", "ggmmaaaa", "ggmmaa",
                                          "aaaa_mm_gg", "aa_mm_gg", "aaaammgg", "aammgg"};
    std::string t;
    for (int i = 0; i < 8; ++i)
        t += fmt::format("{};{}|", FORMATI[i], i + 1);
    return t;
}

std::string cUniBusSPEACQ::FldTipoFileDescrizione(int32_t tipo, bool abbreviata, bool) {
    if (abbreviata) return {};
    return descrizioneDi(TIPI_FILE, tipo != 0 ? tipo : FldTipoFile());
}
std::string cUniBusSPEACQ::FldTipoDelimitatoreDescrizione(int32_t tipo, bool abbreviata, bool) {
    if (abbreviata) return {};
    return descrizioneDi(TIPI_DELIMITATORE, tipo != 0 ? tipo : FldTipoDelimitatore());
}
std::string cUniBusSPEACQ::FldIdentificativoTipoDescrizione(int32_t tipo, bool, bool) {
    return descrizioneDi(TIPI_IDENTIFICATORE, tipo != 0 ? tipo : FldIdentificativoTipo());
}
std::string cUniBusSPEACQ::FldTipoRegolaDescrizione(int32_t tipo, bool, bool uCase) {
    std::string t = descrizioneDi(TIPI_REGOLA, tipo != 0 ? tipo : FldTipoRegola());
    if (uCase)
        std::transform(t.begin(), t.end(), t.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

}  // namespace kal::archivi
