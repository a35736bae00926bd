#include "filing_engine/declarants/elementi_dmag.hpp"
#include "filing_engine/declarants/retribuzione_teorica_dmag.hpp"
#include "filing_engine/declarants/voci_dmag.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using namespace dmagr;
using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace lf = labor::files;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_BUFFER_TABELLA = 2048;

// "MC" worker record of mtele.
constexpr int MC_MESE = 2;
constexpr int MC_ANNO = 4;
constexpr int MC_POSIZIONE = 6;
constexpr int MC_LAVORATORE = 16;
constexpr int MC_PROGRESSIVO = 32;

// Payslip work buffer: the payslip record and the agricultural data appended to it.
constexpr int BU_ANNO = 1;
constexpr int BU_DIPENDENTE = 3;
constexpr int BU_MESE = 5;
constexpr int BU_GENERE = 7;
constexpr int BU_GIORNI_AGGIUNTI = 37;
constexpr int BU_FLAG_RETRIBUZIONE = 185;
constexpr int BU_PAGA_GIORNALIERA = 531;
constexpr int BU_IMPONIBILE = 698;
constexpr int BU_ORE_GIORNALIERE = 1230;
constexpr int BU_DATA_ASSUNZIONE = 1540;
constexpr int BU_GRADO = 1611;
constexpr int BU_MOTIVO_CESSAZIONE = 1757;
constexpr int BU_DATA_CESSAZIONE = 1765;
constexpr int BU_COMUNE = 1965;
constexpr int BU_LIVELLO = 2028;
constexpr int BU_ZONA_TARIFFARIA = 2087;
constexpr int BU_CHIAVE_QUALIFICA = 2290;

// Employee master.
constexpr int DIP_DATA_ASSUNZIONE = 56;
constexpr int DIP_COGNOME = 6;
constexpr int DIP_NOME = 31;
constexpr int LUNGHEZZA_NOME = 25;
constexpr int LUNGHEZZA_NOMINATIVO = 51;
constexpr int DIP_LIVELLO = 171;
constexpr int DIP_CATEGORIA = 196;
constexpr int DIP_DATA_205 = 205;
constexpr int DIP_CODICE_684 = 684;
constexpr int DIP_MENSILITA[] = {1877, 1879, 1605, 1606};
constexpr int DIP_FLAG_1617 = 1617;
constexpr int DIP_FLAG_1874 = 1874;
constexpr int DIP_GRADO = 1915;
constexpr int DIP_FLAG_1948 = 1948;

// Supplementary record.
constexpr int SU_FLAG_IN_VIGORE = 304;
constexpr int SU_MESE_FINE = 305;
constexpr int SU_ANNO_FINE = 307;
constexpr int SU_FLAG_321 = 321;
constexpr int SU_CODICE_322 = 322;
constexpr int SU_FLAG_ASPI = 420;
constexpr int SU_IMPORTO_606 = 606;
constexpr int SU_FLAG_1620 = 1620;
constexpr int SU_FLAG_2041 = 2041;

// Other data of the payslip, S-archive record, pay-item record.
constexpr int AD_496 = 496;
constexpr int DS_IMPORTO_196 = 196;
constexpr int CB_CHIAVE_QUALIFICA = 1707;

// Qualification tables: 2-byte key at 0, three-character code at 3.
constexpr const char* QUALIFICHE_LAV = "/usr/lav/base/qdmag";
constexpr const char* QUALIFICHE_PAG = "/usr/pag/base/qdmag";
constexpr int QD_CHIAVE = 0;
constexpr int QD_CODICE = 3;
// Municipalities: code in the first four bytes, ISTAT code at 91.
constexpr const char* ALICI1 = "/usr/base/alici1";
constexpr int AL_ISTAT = 91;

// Message flag of the tariff zone, and of the lost/theoretical pay (used by their valuation).
int messaggioZona = 0;
int messaggioRetribuzione = 0;

bool impostato(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\0') return true;
    return false;
}

bool in(char c, std::string_view insieme) {
    return insieme.find(c) != std::string_view::npos;
}

int periodo(int anno, int mese) {
    return anno * 12 + mese;
}

// The area of a three-character grade code: its first two characters.
char areaDaGrado(const char* grado) {
    const std::string_view g(grado, 2);
    if (g == "01") return '3';
    if (g == "02" || g == "03") return '2';
    if (g == "04" || g == "05") return '1';
    return ' ';
}

// The three-character code of qualification `chiave` in `tabella`; false when missing.
bool codiceQualifica(const char* tabella, int chiave, char* codice) {
    isam::ArchivioAperto t(tabella, 'r', 'm');
    if (!t) return false;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(t.lunghezzaRecord(), LUNGHEZZA_BUFFER_TABELLA)), '\0');
    core::salvaInt16(r.data() + QD_CHIAVE, static_cast<int16_t>(chiave));
    std::span<char> record(r.data(), static_cast<std::size_t>(t.lunghezzaRecord()));
    if (t.leggiEsatto(record) != 0) return false;
    std::memcpy(codice, r.data() + QD_CODICE, 3);
    return true;
}

// "Dip.%04d <name>": the heading of the worker's messages.
std::string intestazione(const char* busta, const char* dipendente) {
    char nome[LUNGHEZZA_NOMINATIVO + 1] = {};
    base::FieldCat(dipendente + DIP_COGNOME, LUNGHEZZA_NOME, dipendente + DIP_NOME, LUNGHEZZA_NOME,
                   nome, LUNGHEZZA_NOMINATIVO);
    std::string n(nome, LUNGHEZZA_NOMINATIVO);
    n.erase(n.find_last_not_of(std::string_view(" \0", 2)) + 1);
    char testo[96];
    std::snprintf(testo, sizeof testo, "Dip.%04d %s", intero(busta, BU_DIPENDENTE), n.c_str());
    return testo;
}

// The contribution code of a type "Y" element, from the supplementary record and the ASPI and
// LICE totals of the payslip's "CORRIN" items; blank when none applies.
void codiceAgevolazione(char* elemento, const char* busta, const char* supplementare,
                        Dec totaleAspi, Dec totaleLice) {
    const std::string_view attuale(elemento + DMAGR_CODAGIO, 2);
    for (std::string_view c : {"E5", "A3", "A4", "B1", "B2", "B3"})
        if (attuale == c) return;
    const bool aspi = supplementare[SU_FLAG_ASPI] == 'S';
    Dec riferimento;
    if (aspi && !totaleAspi.zero())
        riferimento = totaleAspi;
    else if (supplementare[SU_FLAG_321] == 'S' && supplementare[SU_CODICE_322] == '4' &&
             !totaleLice.zero())
        riferimento = totaleLice;
    const char u = supplementare[SU_CODICE_322];
    if (u == '1' || u == '2' || u == '3') {
        elemento[DMAGR_CODAGIO] = 'U';
        elemento[DMAGR_CODAGIO + 1] = u;
        return;
    }
    if (!fnIsFlagSupplementareInVigore(busta, supplementare) && riferimento.zero()) return;
    const char* codice = riferimento.zero() ? "2H" : (aspi && !totaleAspi.zero()) ? "A2" : "A1";
    std::memcpy(elemento + DMAGR_CODAGIO, codice, 2);
}

// Hours of the element from its days: whole part at 70, the rest at 99.
void oreDaGiorni(char* elemento, const char* busta, char partTime, char tipo, const Dec* ore) {
    bool calcola = false;
    if (in(partTime, "157"))
        calcola = in(tipo, "12BDRT") || (partTime == '7' && tipo == 'O');
    else if (in(partTime, "23"))
        calcola = !in(tipo, "12BCDNRST");
    if (!calcola || decimale(elemento, DMAGR_GIORNI).zero()) return;
    Dec totale = (partTime == '7' && ore != nullptr)
                     ? *ore
                     : decimale(elemento, DMAGR_GIORNI) * decimale(busta, BU_ORE_GIORNALIERE);
    // Hours are kept to the thousandth before they are split.
    totale = totale.arrotondato(3, core::ModoArrotondamento::Difetto);
    const Dec intera = Dec::daIntero(totale.parteIntera());
    salvaDecimale(elemento, DMAGR_ORE_INTERE, intera);
    salvaDecimale(elemento, DMAGR_ORE_DECIMALI, totale - intera);
}

void aggiungi(char* elemento, int offset, Dec valore) {
    salvaDecimale(elemento, offset, decimale(elemento, offset) + valore);
}

}  // namespace

void sbAzzeraMessaggiLavoratoreDmag() {
    messaggioZona = 0;
    messaggioRetribuzione = 0;
}

int* fnFlagMessaggioRetribuzioneDmag() {
    return &messaggioRetribuzione;
}

void sbPreparaElementoDmag(const char* mtele, char* elemento, char tipoLavoro,
                           const char* /*parametri*/, const char* dipendente, const char* busta) {
    std::memcpy(elemento + DMAGR_ANNO, mtele + MC_ANNO, 2);
    std::memcpy(elemento + DMAGR_MESE, mtele + MC_MESE, 2);
    std::memcpy(elemento + DMAGR_MATRINPS, mtele + MC_POSIZIONE, 10);
    std::memcpy(elemento + DMAGR_CFDIP, mtele + MC_LAVORATORE, 16);
    std::memcpy(elemento + DMAGR_NUMELE, mtele + MC_PROGRESSIVO, 2);
    core::salvaInt16(elemento + DMAGR_PROREC, 1);
    elemento[DMAGR_TIPO_LAVORO] = tipoLavoro;
    elemento[DMAGR_DIMISS] = 'N';
    elemento[DMAGR_FLAG_DIP_1874] = 'N';
    sbDateElementoDmag(elemento, busta, dipendente);
}

void sbDateElementoDmag(char* elemento, const char* busta, const char* dipendente) {
    std::memcpy(elemento + DMAGR_DASS, busta + BU_DATA_ASSUNZIONE, 4);
    const int32_t cessazione = core::caricaInt32(busta + BU_DATA_CESSAZIONE);
    if (cessazione == 0) return;
    std::memcpy(elemento + DMAGR_DADALIC, busta + BU_DATA_CESSAZIONE, 4);
    if (std::string_view(busta + BU_MOTIVO_CESSAZIONE, 2) == "1B") elemento[DMAGR_DIMISS] = 'S';
    // A rehiring after the termination: the hiring date of the master does not belong to this
    // relationship, the date it keeps at 205 does.
    if (core::caricaInt32(dipendente + DIP_DATA_205) != 0 &&
        core::caricaInt32(dipendente + DIP_DATA_ASSUNZIONE) > cessazione)
        std::memcpy(elemento + DMAGR_DASS, dipendente + DIP_DATA_205, 4);
}

void sbInizializzaFlagElementoDmag(char* elemento) {
    for (int o : {DMAGR_DIMISS, DMAGR_FLAG_DIP_1874, DMAGR_FLAG_SUPPL_1620, DMAGR_FLAG_OTI_684,
                  DMAGR_ANTICIPAZ, DMAGR_ASSLAVGOR, DMAGR_INCASSGIO, DMAGR_FLAG_SUPPL_2041})
        elemento[o] = 'N';
}

int fnLeggiCodiceIstatComune(const char* comune, char* istat) {
    isam::ArchivioAperto a(ALICI1, 'r', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), 128)), '\0');
    std::memcpy(r.data(), comune, 4);
    if (a.leggiEsatto(std::span<char>(r.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) !=
        0)
        return 0;
    std::memcpy(istat, r.data() + AL_ISTAT, 6);
    return 1;
}

void sbParteInteraDecimale(char* importo) {
    salvaDecimale(importo, 0, Dec::daIntero(decimale(importo, 0).parteIntera()));
}

int fnPrimoMeseTrimestre(int trimestre) {
    return trimestre <= 0 ? 0 : 3 * trimestre - 2;
}

int fnPeriodoDaTrimestre(const char* parametri, int anno, int trimestre) {
    return periodo(annoParametri(parametri), meseParametri(parametri)) >=
                   periodo(anno, fnPrimoMeseTrimestre(trimestre))
               ? 1
               : 0;
}

int fnPeriodoDopoTrimestre(const char* parametri, int anno, int trimestre) {
    return fnPeriodoDaTrimestre(parametri, anno, trimestre + 1);
}

bool fnIsFlagSupplementareInVigore(const char* busta, const char* supplementare) {
    if (supplementare[SU_FLAG_IN_VIGORE] != 'S') return false;
    const int annoFine = intero(supplementare, SU_ANNO_FINE);
    const int meseFine = intero(supplementare, SU_MESE_FINE);
    if (annoFine == 0 && meseFine == 0) return true;
    return periodo(intero(busta, BU_ANNO), intero(busta, BU_MESE)) <= periodo(annoFine, meseFine);
}

int fnNumeroElementoDmag(const char* parametri, const char* /*azienda*/, char* elemento,
                         const char* busta, int* unito) {
    *unito = 0;
    isam::ArchivioAperto ex(percorsoArchivioLav(aziendaParametri(parametri), "exdmag"), 'r', 'm');
    if (!ex) return 1;
    const auto lunghezza = static_cast<std::size_t>(ex.lunghezzaRecord());
    std::vector<char> r(std::max<std::size_t>(lunghezza, LUNGHEZZA_ELEMENTO_DMAG), '\0');
    std::memcpy(r.data(), elemento, LUNGHEZZA_CHIAVE);
    core::salvaInt16(r.data() + DMAGR_PROREC, 1);
    const std::span<char> record(r.data(), lunghezza);
    (void)busta;
    int ultimo = 0;
    for (int rc = ex.leggiDaChiave(record); rc == 0; rc = ex.leggiSuccessivo(record)) {
        if (std::memcmp(r.data(), elemento, DMAGR_PROREC) != 0) break;
        ultimo = intero(r.data(), DMAGR_PROREC);
        const char* e = elemento;
        const char* x = r.data();
        auto uguale = [&](int offset, int n) {
            return std::memcmp(e + offset, x + offset, n) == 0;
        };
        const bool vuota = !impostato(x + DMAGR_TIPRETR_R, 1) &&
                           !impostato(x + DMAGR_TIPCONTRC, 3) && !impostato(x + DMAGR_ZONAT, 2);
        const bool stessa =
            uguale(DMAGR_TIPRETR_R, 1) && (e[DMAGR_TIPRETR_R] != 'Y' || uguale(DMAGR_CODAGIO, 2)) &&
            uguale(DMAGR_DASS, 4) && uguale(DMAGR_TIPCONTRC, 3) && uguale(DMAGR_PARTTIME, 1) &&
            uguale(DMAGR_AREA, 1) && uguale(DMAGR_LIV, 2) && uguale(DMAGR_ZONAT, 2) &&
            uguale(DMAGR_FLAG_BUSTA, 1) && uguale(DMAGR_TIPO_LAVORO, 1);
        if (stessa || vuota) {
            std::memcpy(elemento, r.data(),
                        std::min<std::size_t>(lunghezza, LUNGHEZZA_ELEMENTO_DMAG));
            *unito = 1;
            return ultimo;
        }
    }
    return ultimo + 1;
}

void sbAccumulaImportiElementoDmag(char* elemento, const char* busta, char partTimeBusta,
                                   char partTimeElemento, char tipo, Dec paga, Dec giorni,
                                   const Dec* ore, Dec ulteriore, Dec ulterioriGiorni,
                                   const char* dipendente, const char* /*azienda*/, int unito,
                                   int flagImporti, const char* datiS, const char* /*parametri*/) {
    if (unito == 0)
        for (int o : {DMAGR_GIORNI, DMAGR_ORE_INTERE, DMAGR_RETRIB, DMAGR_ORE_DECIMALI})
            salvaDecimale(elemento, o, Dec());
    const bool pagabile = busta[BU_FLAG_RETRIBUZIONE] == 'N' || partTimeBusta == '3';
    const bool bustaBase = busta[BU_GENERE] == 'B';
    Dec terza = ore != nullptr ? *ore : Dec();

    if (tipo == 'A') {
        aggiungi(elemento, DMAGR_GIORNI, giorni);
        if (pagabile) aggiungi(elemento, DMAGR_RETRIB, paga);
    } else if (tipo == 'O' && partTimeElemento == '7') {
        if (pagabile) aggiungi(elemento, DMAGR_RETRIB, paga);
    } else if (tipo == 'O') {
        paga = decimale(busta, BU_IMPONIBILE) - paga + ulteriore;
        giorni += ulterioriGiorni;
        if (paga.segno() < 0) paga = Dec();
        bool escludi = false;
        if (flagImporti == 0) {
            std::vector<char> causali(LUNGHEZZA_BUFFER_TABELLA * 2, '\0');
            if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 1) == 0) {
                const int chiave = intero(causali.data(), CB_CHIAVE_QUALIFICA);
                char codice[3];
                if (chiave != 0 && codiceQualifica(QUALIFICHE_PAG, chiave, codice)) {
                    const std::string_view c(codice, 3);
                    escludi = c == "020" || c == "021" || c == "014" || c == "038";
                }
            }
        }
        if (pagabile && !escludi) aggiungi(elemento, DMAGR_RETRIB, paga);
    } else if (tipo == 'Q') {
        giorni += ulterioriGiorni;
        aggiungi(elemento, DMAGR_RETRIB, paga);
    } else if (in(tipo, "EFGHKUWXZ")) {
        aggiungi(elemento, DMAGR_RETRIB, paga);
    } else {
        if (pagabile) aggiungi(elemento, DMAGR_RETRIB, paga);
        // The days of other elements count on a base payslip, and always for the CIG supplement.
        if (!giorni.zero() && (bustaBase || tipo == 'P')) aggiungi(elemento, DMAGR_GIORNI, giorni);
    }

    if (tipo == 'O' || tipo == 'Q') {
        if (dipendente[DIP_FLAG_1617] == 'S' && tipo == 'O' && datiS != nullptr)
            aggiungi(elemento, DMAGR_RETRIB, -decimale(datiS, DS_IMPORTO_196));
        if (bustaBase) {
            if (partTimeElemento != '7') giorni += Dec::daIntero(intero(busta, BU_GIORNI_AGGIUNTI));
            if (partTimeElemento != '7' && !terza.zero()) {
                aggiungi(elemento, DMAGR_GIORNI, -terza);
                aggiungi(elemento, DMAGR_TERZA_QUANTITA, terza);
            }
            aggiungi(elemento, DMAGR_GIORNI, giorni);
        }
    }

    oreDaGiorni(elemento, busta, partTimeElemento, tipo, ore);
    if (elemento[DMAGR_TIPO_LAVORO] == LAVORO_OTI && partTimeElemento == '3' &&
        in(tipo, "12BCDNRST")) {
        salvaDecimale(elemento, DMAGR_ORE_INTERE, Dec());
        salvaDecimale(elemento, DMAGR_ORE_DECIMALI, Dec());
    }
}

void sbScriviRigaExDmag(const char* parametri, const char* /*azienda*/, const char* elemento) {
    const int fd = fnApriArchivioLavAzienda(aziendaParametri(parametri), "exdmag", 'u', 'a');
    if (fd < 0) return;
    const std::string nome = percorsoArchivioLav(aziendaParametri(parametri), "exdmag");
    fnScriviRecord(fd, elemento, nome.c_str());
    isam::isamcl(fd);
}

void sbScriviElementoRetributivoDmag(char* elemento, char partTimeBusta, char partTimeElemento,
                                     char tipo, Dec paga, Dec giorni, const Dec* ore, Dec ulteriore,
                                     Dec ulterioriGiorni, const char* parametri, const char* busta,
                                     const char* dipendente, const char* supplementare,
                                     const char* azienda, int flagImporti,
                                     const char* /*eventoFigurativo*/, const char* datiS) {
    const Dec giorniRicevuti = giorni;
    std::vector<char> altriDati(LUNGHEZZA_BUFFER_TABELLA * 2, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), lf::MODO_LEGGI, 1) != 0) return;
    const int azienda_ = aziendaParametri(parametri);

    std::memcpy(elemento + DMAGR_CODDIP, busta + BU_DIPENDENTE, 2);

    std::memcpy(elemento + DMAGR_ZONAT, busta + BU_ZONA_TARIFFARIA, 2);
    const std::string_view zona(busta + BU_ZONA_TARIFFARIA, 2);
    if (zona != "1 " && zona != "2 " && zona != "3 " && zona != "4 " && zona != "5 " &&
        messaggioZona == 0) {
        messaggioZona = 1;
        char testo[384];
        std::snprintf(testo, sizeof testo,
                      "%s\nE' stata indicata come zona tariffaria il codice %2.2s. Tale codice non "
                      "\xe8 previsto nelle specifiche tecniche Uniemens.",
                      intestazione(busta, dipendente).c_str(), busta + BU_ZONA_TARIFFARIA);
        fnScriviMessaggioReport(azienda_, testo);
    }

    elemento[DMAGR_PT_BUSTA] = partTimeBusta;
    const int qualifica = intero(busta, BU_CHIAVE_QUALIFICA);
    if (qualifica != 0) codiceQualifica(QUALIFICHE_LAV, qualifica, elemento + DMAGR_TIPCONTRC);

    if (impostato(dipendente + DIP_CATEGORIA, 2)) {
        std::string c(dipendente + DIP_CATEGORIA, 2);
        c.erase(c.find_last_not_of(std::string_view(" \0", 2)) + 1);
        c.erase(0, c.find_first_not_of(' '));
        if (c.size() == 1) c.insert(0, 1, '0');
        std::memcpy(elemento + DMAGR_CATE, c.data(), 2);
    }

    elemento[DMAGR_FLAG_DIP_1874] = dipendente[DIP_FLAG_1874];
    elemento[DMAGR_FLAG_DIP_1948] = dipendente[DIP_FLAG_1948];
    elemento[DMAGR_FLAG_SUPPL_1620] = supplementare[SU_FLAG_1620];
    if (in(tipo, "12ABCDHIKNRST")) elemento[DMAGR_ANTICIPAZ] = 'S';
    elemento[DMAGR_TIPRETR_R] = tipo;

    if (impostato(busta + BU_GRADO, 3)) {
        elemento[DMAGR_AREA] = areaDaGrado(busta + BU_GRADO);
        if (impostato(busta + BU_LIVELLO, 2))
            std::memcpy(elemento + DMAGR_LIV, busta + BU_LIVELLO, 2);
    } else {
        if (impostato(dipendente + DIP_GRADO, 3))
            elemento[DMAGR_AREA] = areaDaGrado(dipendente + DIP_GRADO);
        if (impostato(dipendente + DIP_LIVELLO, 2))
            std::memcpy(elemento + DMAGR_LIV, dipendente + DIP_LIVELLO, 2);
    }

    elemento[DMAGR_FLAG_BUSTA] = busta[BU_FLAG_RETRIBUZIONE];
    if (tipo != 'X') elemento[DMAGR_PARTTIME] = tipo == 'Y' ? ' ' : partTimeElemento;

    std::memcpy(elemento + DMAGR_CODCOM, busta + BU_COMUNE, 4);
    fnLeggiCodiceIstatComune(busta + BU_COMUNE, elemento + DMAGR_ISTAT);

    if (tipo == 'Y') {
        // The payslip's ASpI and dismissal-contribution items ("CORRIN") decide A1 and A2.
        char aspi[7], lice[7];
        Dec().salva(aspi, 7);
        Dec().salva(lice, 7);
        sbTotaliCausaliAspiLice(busta, aspi, lice);
        codiceAgevolazione(elemento, busta, supplementare, Dec::carica(aspi, 7),
                           Dec::carica(lice, 7));
    }

    int unito = 0;
    const int numero = fnNumeroElementoDmag(parametri, azienda, elemento, busta, &unito);
    core::salvaInt16(elemento + DMAGR_PROREC, static_cast<int16_t>(numero));

    if (!decimale(altriDati.data(), AD_496).zero() && tipo == 'F')
        std::memcpy(elemento + DMAGR_ULTERIORE, supplementare + SU_IMPORTO_606, LD);

    const bool da2019 = fnPeriodoDopoTrimestre(parametri, 2019, 1) == 1;
    salvaDecimale(elemento, DMAGR_NMC, Dec());
    if (da2019 && elemento[DMAGR_TIPO_LAVORO] == LAVORO_OTI && tipo == 'O') {
        int mensilita = 12;
        for (int o : DIP_MENSILITA)
            if (dipendente[o] == 'S') ++mensilita;
        salvaDecimale(elemento, DMAGR_NMC, Dec::daIntero(std::min(mensilita, 15)));
    }
    if (tipo == 'G' || tipo == 'Z') {
        const Dec s = decimale(supplementare, SU_IMPORTO_606);
        salvaDecimale(elemento, DMAGR_ULTERIORE, s.zero() ? giorniRicevuti : s);
    }

    sbAccumulaImportiElementoDmag(elemento, busta, partTimeBusta, partTimeElemento, tipo, paga,
                                  giorni, ore, ulteriore, ulterioriGiorni, dipendente, azienda,
                                  unito, flagImporti, datiS, parametri);
    // The element's theoretical daily pay (and an assisted part-time's lost days and pay).
    char teoricaGiornaliera[LD];
    sbRetribuzioneTeoricaDmag(elemento, busta, dipendente, supplementare, azienda, parametri,
                              partTimeElemento, teoricaGiornaliera, &messaggioRetribuzione);

    salvaDecimale(elemento, DMAGR_RETEGI12, Dec());
    // Lost pay of the element: valued with the figurative event when a cell is given.
    const Dec perduta;
    if (tipo == '3')
        aggiungi(elemento, DMAGR_RETRPERS, perduta);
    else if (tipo == 'J')
        salvaDecimale(elemento, DMAGR_RETRPERS,
                      decimale(busta, BU_PAGA_GIORNALIERA) * giorniRicevuti);
    else
        salvaDecimale(elemento, DMAGR_RETRPERS, perduta);

    elemento[DMAGR_FLAG_OTI_684] = 'N';
    elemento[DMAGR_ASSLAVGOR] = 'N';
    elemento[DMAGR_INCASSGIO] = 'N';
    const char lavoro = elemento[DMAGR_TIPO_LAVORO];
    if (lavoro == LAVORO_OTD || lavoro == LAVORO_OTI) {
        if (partTimeElemento == '7') elemento[DMAGR_ASSLAVGOR] = 'S';
        const std::string_view codice(elemento + DMAGR_CODAGIO, 2);
        if (codice == "B1" || codice == "B2" || codice == "B3") elemento[DMAGR_INCASSGIO] = 'S';
    }
    if (lavoro == LAVORO_OTI) {
        const int c = intero(dipendente, DIP_CODICE_684);
        if (c == 101 || c == 102 || c == 103) elemento[DMAGR_FLAG_OTI_684] = 'S';
    }
    elemento[DMAGR_FLAG_SUPPL_2041] = da2019 ? supplementare[SU_FLAG_2041] : ' ';

    sbScriviRigaExDmag(parametri, azienda, elemento);
}

}  // namespace kal::filing
