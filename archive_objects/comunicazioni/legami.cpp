#include "archive_objects/comunicazioni/legami.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/descriptors/uniarc01/legami.hpp"

namespace kal::archivi {

namespace {

constexpr int32_t ERRORE_CODICE_USATO = 140;
constexpr int32_t PROCEDURA_FATTURAZIONE = 16;

std::string senzaSpazi(const std::string& t) {
    const auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
}

struct Coppia {
    const char* codice;
    int32_t valore;
};

int32_t daCodice(std::span<const Coppia> tabella, const std::string& codice) {
    for (const auto& c : tabella)
        if (codice == c.codice) return c.valore;
    return 0;
}

std::string daValore(std::span<const Coppia> tabella, int32_t valore) {
    for (const auto& c : tabella)
        if (valore == c.valore) return c.codice;
    return {};
}

constexpr Coppia TIPI_DOCUMENTO[] = {{"F", 1}, {"C", 2}, {"V", 4}, {"D", 8}, {"N", 16}};
constexpr Coppia PROCEDURE[] = {{"C", 1}, {"A", 2}, {"B", 4}, {"P", 8}, {"F", 16}};
constexpr Coppia REGISTRI_CONTABILITA[] = {{"1", 8},  {"2", 7},  {"4", 9},  {"5", 12},
                                           {"6", 16}, {"7", 14}, {"8", 15}, {"9", 13}};
constexpr Coppia REGISTRI_ACQUISTI[] = {{"1", 2}, {"2", 1}, {"3", 6}, {"4", 5}, {"5", 4}, {"6", 3}};
constexpr Coppia REGISTRI_PARCELLE[] = {{"1", 10}, {"2", 11}};

std::span<const Coppia> registri(int32_t procedura) {
    switch (procedura) {
        case 1:
        case 16:
            return REGISTRI_CONTABILITA;
        case 2:
            return REGISTRI_ACQUISTI;
        case 8:
            return REGISTRI_PARCELLE;
        default:
            return {};
    }
}

}  // namespace

int32_t fnEnumEsclusaInclusaFromValue(const std::string& valore) {
    if (valore == "S") return 1;
    if (senzaSpazi(valore) == "N") return 2;
    return 0;
}
std::string fnValueEsclusaInclusaFromEnum(int32_t valore) {
    return valore == 1 ? "S" : valore == 2 ? "N" : "";
}
int32_t fnEnumTipoDocumentoFromValue(const std::string& valore) {
    return daCodice(TIPI_DOCUMENTO, valore);
}
std::string fnValueTipoDocumentoFromEnum(int32_t valore) {
    return daValore(TIPI_DOCUMENTO, valore);
}
int32_t fnEnumTipoMovimentoFromValue(const std::string& valore) {
    return daCodice(PROCEDURE, valore);
}
std::string fnValueTipoMovimentoFromEnum(int32_t valore) {
    return daValore(PROCEDURE, valore);
}
int32_t fnEnumTipoRegistroFromValue(const std::string& valore, int32_t procedura) {
    return daCodice(registri(procedura), valore);
}
std::string fnValueTipoRegistroFromEnum(int32_t valore, int32_t procedura) {
    return daValore(registri(procedura), valore);
}

cUniBusLEGAMI::cUniBusLEGAMI()
    : IUniBusArchivio({"cUniBusLEGAMI", 2, pds::uniarc01::legami::LAYOUT}) {}

std::string cUniBusLEGAMI::GetMacro(int indice) const {
    static const char* const NOMI[] = {
        "LEGCODICESOGGET", "LEGPROGRESSIVO",  "LEGCODICEAGGR",   "LEGOPESCLUSO",
        "LEGTIPODOC",      "LEGNOTARIPIUFAT", "LEGDATAREGISTR",  "LEGNUMEROREGIST",
        "LEGATTDOC",       "LEGFILDOC",       "LEGCDNDOC",       "LEGDATDOC",
        "LEGNUMDOC",       "LEGTIPREGDOC",    "LEGCHIAVEAGG",    "LEGPROCDOC",
        "LEGINSMANIMPCOM", "LEGIMPORTODOV",   "LEGIMPOSTA",      "LEGIMPORDOVNV",
        "LEGIMPOSTANV",    "LEGTOTALEDOC",    "LEGMOTIVIESCLUS", "LEGSANMARINO",
        "LEGTURISMO",      "LEGLEASING",      "LEGINSMANDOCORI", "LEGATTDOCORI",
        "LEGFILDOCORI",    "LEGCDNDOCORI",    "LEGDATDOCORI",    "LEGNUMDOCORI",
        "LEGTIPREGDOCORI", "LEGCHIAVEAGGORI", "LEGTIPODOCCOL",   "LEGPROCDOCCOL",
        "LEGATTDOCCOL",    "LEGFILDOCCOL",    "LEGCDNDOCCOL",    "LEGDATDOCCOL",
        "LEGNUMDOCCOL",    "LEGTIPREGDOCCOL", "LEGATTDOCCOLORI", "LEGFILDOCCOLORI",
        "LEGCDNDOCCOLORI", "LEGDATDOCCOLORI", "LEGNUMDOCCOLORI", "LEGTIPREGDOCCOO",
        "LEGTIPOCF",       "LEGCODICECF",     "LEGCODCF",        "LEGPERC",
        "LEGOPPOSIZIONE",  "LEGPAGAMTSS",     "LEGCFESTINTO",    "LEGESCLSF",
        "LEGFTOPESCLUSO",  "LEGFTMOTIVIESCL", "LEGFTSEMPL",      "LEGASNIDOQT",
        "LEGASNIDOCF",     "LEGASNIDOTIPO",   "LEGDATAREGORI",   "LEGNUMEROREGORI"};
    return indice >= 0 && indice < 64 ? NOMI[indice] : "";
}

std::vector<int> cUniBusLEGAMI::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1};
        case 1:
            return {0, 15, 8, 9, 10, 11, 12, 13, 14};
        case 2:
            return {0, 15, 27, 28, 29, 30, 31, 32, 33, 4};
        case 5:
            return {2, 15, 6, 1};
        case 6:
            return {15, 7, 6};
        default:
            return {};
    }
}

std::string cUniBusLEGAMI::GetFolderArchivio(int32_t procedura) {
    try {
        int32_t p = procedura == 0 ? TipoMovimento() : procedura;
        if (p == 2) p = 1;
        return Env()->GetFolderArchivio(p);
    } catch (...) {
        Error()->AddError(membro(".GetFolderArchivio()"));
        return {};
    }
}

std::string cUniBusLEGAMI::GetNomeArchivio() {
    return Env()->GetNomeArchivio(idArchivio());
}

std::string cUniBusLEGAMI::GetPathArchivio(bool idx) {
    try {
        if (!pathArchivioImpostato().empty()) return pathArchivioImpostato();
        const std::string cartella = GetFolderArchivio();
        if (idx) return cartella + "/Idx/" + GetNomeArchivio();
        return fmt::format("{}/{:05d}/{}", cartella, CodiceAzienda(), GetNomeArchivio());
    } catch (...) {
        Error()->AddError(membro(".GetPathArchivio()"));
        return {};
    }
}

int cUniBusLEGAMI::Save(int modo) {
    int stato = 0;
    try {
        auto& r = record();
        if (FldProceduraDocumento() == PROCEDURA_FATTURAZIONE)
            ImpostaFldDataRegistrazioneDocumento(FldDataDocumento());
        stato = r.Save(modo);
        while (stato == 1 && modo == 2 && r.ErroreIsam() == ERRORE_CODICE_USATO) {
            const int32_t progressivo = FldProgressivo();
            if (progressivo == cUniEnv01::MAX_LONG) throw std::overflow_error("progressivo legame");
            ImpostaFldProgressivo(progressivo + 1);
            stato = r.Save(modo);
        }
        if (stato == -1) {
            const char* etichetta = modo == 1   ? "<Record.Save (Automatic Mode)>"
                                    : modo == 2 ? "<Record.Save (Append Mode)>"
                                    : modo == 3 ? "<Record.Save (Rewrite Mode)>"
                                                : "";
            segnalaArchivio(".Save()", true, etichetta);
        }
        return stato;
    } catch (...) {
        Error()->AddError(membro(fmt::format(".Save({})", modo)));
        return stato;
    }
}

int cUniBusLEGAMI::IsValid(int /*operazione*/) {
    Messages()->Clear();
    return 0;
}

void cUniBusLEGAMI::scriviDefault() {
    for (const char* nome :
         {"LEGOPESCLUSO", "LEGNOTARIPIUFAT", "LEGINSMANIMPCOM", "LEGINSMANDOCORI", "LEGESCLSF",
          "LEGOPPOSIZIONE", "LEGFTOPESCLUSO", "LEGFTSEMPL"})
        scrivi(nome, testo("N"));
    scrivi("LEGASNIDOTIPO", testo(""));
}

std::string cUniBusLEGAMI::testoRecordAvanzamento() {
    return fmt::format("{} {}", FldCodiceSoggetto(), FldProgressivo());
}

void cUniBusLEGAMI::SetKey0(int32_t soggetto, int32_t progressivo, bool f) {
    SetKey(0, {soggetto, progressivo}, f);
}
void cUniBusLEGAMI::SetKey5(int32_t aggregazione, const std::string& procedura,
                            int32_t dataRegistrazione, int32_t progressivo, bool f) {
    SetKey(5, {aggregazione, testo(procedura), dataRegistrazione, progressivo}, f);
}
void cUniBusLEGAMI::SetKey6(const std::string& procedura, int32_t numeroRegistrazione,
                            int32_t dataRegistrazione, bool f) {
    SetKey(6, {testo(procedura), Valore{}, dataRegistrazione}, f);
    try {
        auto& r = f ? recordFiltro() : record();
        cUniEnv01::SetCampoChiaveLong(campo(r, "LEGNUMEROREGIST"), numeroRegistrazione);
    } catch (...) {
        Error()->AddError(membro(".SetKey6()"));
    }
}
int cUniBusLEGAMI::FilterKey0(int32_t soggetto, int32_t progressivo) {
    return FilterKey(0, {soggetto, progressivo});
}
int cUniBusLEGAMI::FilterKey5(int32_t aggregazione, const std::string& procedura,
                              int32_t dataRegistrazione, int32_t progressivo) {
    return FilterKey(5, {aggregazione, testo(procedura), dataRegistrazione, progressivo});
}
int cUniBusLEGAMI::FilterKey6(const std::string& procedura, int32_t numeroRegistrazione,
                              int32_t dataRegistrazione) {
    return FilterKey(6, {testo(procedura), numeroRegistrazione, dataRegistrazione});
}

std::string cUniBusLEGAMI::GetItemKey(int32_t soggetto, int32_t progressivo) {
    try {
        if (soggetto != 0) return fmt::format("K|{}|{}", soggetto, progressivo);
        return fmt::format("K|{}|{}", FldCodiceSoggetto(), FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

}  // namespace kal::archivi
