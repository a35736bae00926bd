#include "filing_engine/declarants/denuncia_enpals.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/eventi_assenza_enpals.hpp"
#include "filing_engine/declarants/righe_dettaglio_enpals.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace s4 = labor::svc4;

constexpr const char* ENTE_SPETTACOLO = "0001";
constexpr const char* ERRORE_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr int LUNGHEZZA_LAVORO = 4096;  // work copies of payslips and their companions

// Blank layouts of the record-clearing service.
constexpr int LAYOUT_MTELE = 23;
constexpr int LAYOUT_EXENPDET = 24;

// Company record of the area's "ditte".
constexpr int AZ_CODICE = 1;

// Position record of posent.
constexpr int POS_TIPO = 0;
constexpr int POS_DITTA = 1;
constexpr int POS_PROGRESSIVO = 3;
constexpr int POS_NUMERO = 65;
constexpr int LUNGHEZZA_NUMERO = 10;
constexpr int LUNGHEZZA_MATRICOLA = 9;  // the declaration keeps the first 9 characters

// Worker master record of dip.
constexpr int DIP_TIPO = 1;
constexpr int DIP_CODICE = 2;
constexpr int DIP_COGNOME = 6;
constexpr int DIP_NOME = 31;
constexpr int DIP_CODICE_FISCALE = 60;
constexpr int DIP_SEDE_COLLABORATORE = 196;
constexpr int DIP_QUALIFICA_COLLABORATORE = 198;
constexpr int DIP_SEDE_DIPENDENTE = 321;
constexpr int DIP_QUALIFICA_DIPENDENTE = 323;
constexpr int DIP_ANNO = 1821;
constexpr int DIP_SPETTACOLO = 1856;

// The "EC" worker record of mtele.
constexpr int MT_TIPO = 0;
constexpr int MT_MESE = 2;
constexpr int MT_ANNO = 4;
constexpr int MT_POSIZIONE = 6;
constexpr int MT_CODICE_FISCALE = 16;
constexpr int MT_PROGRESSIVO = 32;
constexpr int MT_COGNOME = 34;
constexpr int MT_NOME = 64;
constexpr int MT_PROGRESSIVO_POSIZIONE = 84;
constexpr int MT_SEDE = 126;
constexpr int MT_INVIATO = 137;
constexpr int MT_AREA = 138;

// Payslip record of buste and its other data.
constexpr int BU_TIPO = 0;
constexpr int BU_ANNO = 1;
constexpr int BU_DIPENDENTE = 3;
constexpr int BU_MESE = 5;
constexpr int BU_GENERE = 7;
constexpr int BU_NUMERO = 8;
constexpr int BU_MALATTIA = 119;
constexpr int BU_INFORTUNIO = 199;
constexpr int AD_IMPORTO_A = 136;
constexpr int AD_IMPORTO_B = 324;
constexpr int AD_POSIZIONI = 394;
constexpr int SLOT_DIPENDENTE = 10;

// The company's unified master record.
constexpr int AU_CAMPO_1114 = 1114;
constexpr int AU_SEDE_1184 = 1184;
constexpr int AU_CAMPO_59 = 59;
constexpr int AU_CAMPO_96 = 96;
constexpr int AU_CAMPO_194 = 194;
constexpr int AU_SEDE_161 = 161;
constexpr int AU_SEDE_259 = 259;

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}

bool importoNonNullo(const char* r, int offset) {
    return !core::Dec::carica(r + offset, 7).zero();
}

// The two areas differ in these points only.
struct Area {
    const char* parola;     // payroll folder word
    char lettera;           // the worker record's area at 138
    int sede;               // master's location code
    int slot;               // position slots of the other data
    bool eventi;            // payslip flags and absence events count
    const char* etichetta;  // progress text
};

constexpr Area DIPENDENTI{"pag",           'P',  DIP_SEDE_DIPENDENTE,
                          SLOT_DIPENDENTE, true, " | |Dip.    [%04d]  [%20.20s] [%20.20s]|"};
constexpr Area COLLABORATORI{"sub", 'S',   DIP_SEDE_COLLABORATORE,
                             1,     false, " | |Coll.   [%04d]  [%20.20s] [%20.20s]|"};

// The four-line warning of a worker without qualification code.
void avvisoQualifica(const char* recordAzienda, const char* anagrafica) {
    const int azienda = intero(recordAzienda, AZ_CODICE);
    char riga[128];
    std::snprintf(riga, sizeof riga, "Per il lav. %04d %25.25s %25.25s",
                  intero(anagrafica, DIP_CODICE), anagrafica + DIP_COGNOME, anagrafica + DIP_NOME);
    fnScriviRigaReport(azienda, riga, 1);
    fnScriviRigaReport(azienda,
                       "non  \xe8"
                       "  stata  elaborata  la  Mensilizzazione telematica UNIEMENS ex",
                       0);
    fnScriviRigaReport(azienda,
                       "ENPALS per la mancanza del  campo  \"Codice qualifica\"  nella  scheda", 0);
    fnScriviRigaReport(azienda, "anagrafica del lavoratore.", 0);
}

int verificaQualifica(const char* recordAzienda, const char* anagrafica, int offset, int avvisa) {
    if (intero(anagrafica, offset) != 0) return 1;
    if (avvisa != 0) avvisoQualifica(recordAzienda, anagrafica);
    return 0;
}

bool posizioneSpettacolo(const char* parametri, const char* posizione, int area) {
    const int confronto = area == 1 ? fnConfrontaEnteRimappato(ENTE_SPETTACOLO, posizione)
                                    : fnConfrontaEnte(ENTE_SPETTACOLO, posizione);
    if (confronto != 0) return false;
    if (vuoto(posizione + POS_NUMERO, LUNGHEZZA_NUMERO)) return false;
    if (!filtroPosizioneImpostato(parametri)) return true;
    const std::string_view filtro = filtroPosizione(parametri);
    return filtro.size() >= static_cast<std::size_t>(LUNGHEZZA_NUMERO) &&
           std::memcmp(posizione + POS_NUMERO, filtro.data(), LUNGHEZZA_NUMERO) == 0;
}

// One worker of one position, employee or collaborator as `a` says.
void costruisciLavoratore(const Area& a, int mtele, char* recordLavoratore, const char* parametri,
                          const char* recordAzienda, const char* anagrafica, const char* posizione,
                          uint32_t finestraProgresso) {
    const int azienda = intero(recordAzienda, AZ_CODICE);
    std::vector<char> modello(LUNGHEZZA_LAVORATORE_ENPALS, '\0');
    s4::fnLAVAzzeraBufferConLimiteW32(modello.data(), LUNGHEZZA_LAVORATORE_ENPALS, LAYOUT_EXENPDET);
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    std::memset(indicatori, ' ', sizeof indicatori);

    if (fnImpostaMteleEnpals(parametri, recordLavoratore, anagrafica, posizione, 1) != 0) return;
    std::memcpy(recordLavoratore + MT_PROGRESSIVO_POSIZIONE, posizione + POS_PROGRESSIVO, 2);
    if (vuoto(anagrafica + a.sede, 2))
        sbCodiceSedeDaAnagraficaUnica(azienda, recordLavoratore + MT_SEDE);
    else
        std::memcpy(recordLavoratore + MT_SEDE, anagrafica + a.sede, 2);
    recordLavoratore[MT_AREA] = a.lettera;
    recordLavoratore[MT_INVIATO] = 'N';
    std::memset(indicatori, 'S', 4);
    // A second master record of the same person continues the record of the first.
    fnCercaMteleEnpals(mtele, recordLavoratore, posizione);

    std::vector<char> tabella(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, '\0');
    sbAzzeraTabellaEventi(tabella.data(), NUMERO_VOCI_SPETTACOLO);

    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/%s/%04d/buste", a.parola, azienda);
    bool conRighe = false;
    {
        isam::ArchivioAperto buste(percorso, 'r', 'm');
        if (!buste) {
            mostraErroreArchivio(ERRORE_APERTURA, buste.errore(), percorso);
            return;
        }
        const int anno = annoParametri(parametri);
        const int mese = meseParametri(parametri);
        const int codice = intero(anagrafica, DIP_CODICE);
        std::vector<char> busta(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        std::vector<char> lavoro(LUNGHEZZA_LAVORO, '\0');
        std::vector<char> altriDati(LUNGHEZZA_LAVORO, '\0');
        std::vector<char> voci(LUNGHEZZA_LAVORO, '\0');
        char* b = busta.data();
        b[BU_TIPO] = 'B';
        core::salvaInt16(b + BU_ANNO, static_cast<int16_t>(anno));
        core::salvaInt16(b + BU_DIPENDENTE, static_cast<int16_t>(codice));
        core::salvaInt16(b + BU_MESE, static_cast<int16_t>(mese));
        b[BU_GENERE] = ' ';
        core::salvaInt16(b + BU_NUMERO, 0);
        const int progressivo = intero(posizione, POS_PROGRESSIVO);
        bool qualificaMancante = false;
        for (int rc = buste.leggiDaChiave(busta);
             rc == 0 && !qualificaMancante && b[BU_TIPO] == 'B' && intero(b, BU_ANNO) <= anno &&
             intero(b, BU_DIPENDENTE) == codice && intero(b, BU_MESE) == mese;
             rc = buste.leggiSuccessivo(busta)) {
            if (b[BU_GENERE] != 'A' && b[BU_GENERE] != 'B') continue;
            std::memcpy(lavoro.data(), b, busta.size());
            if (lf::fnLAVAccessoAltriDatiBustaW32(lavoro.data(), altriDati.data(), lf::MODO_LEGGI,
                                                  1) != 0 ||
                lf::fnLAVLeggiRecordCausaleW32(lavoro.data(), voci.data(), lf::MODO_LEGGI, 1) != 0)
                continue;
            bool primo = true;
            for (int i = 0; i < a.slot; ++i) {
                if (intero(altriDati.data(), AD_POSIZIONI + 2 * i) != progressivo) continue;
                const int qualifica =
                    a.eventi ? fnVerificaCodiceQualificaDipendente(recordAzienda, anagrafica, 1)
                             : fnVerificaCodiceQualificaCollaboratore(recordAzienda, anagrafica, 1);
                if (qualifica == 0) {
                    qualificaMancante = true;
                    break;
                }
                const bool importi = importoNonNullo(altriDati.data(), AD_IMPORTO_A + 7 * i) ||
                                     importoNonNullo(altriDati.data(), AD_IMPORTO_B + 7 * i);
                const bool eventi = a.eventi && (b[BU_MALATTIA] == 'S' || b[BU_INFORTUNIO] == 'S');
                if (!importi && !eventi) continue;
                if (a.eventi)
                    sbScriviDettaglioEnpalsDipendente(parametri, recordAzienda, anagrafica,
                                                      lavoro.data(), altriDati.data(), voci.data(),
                                                      i, recordLavoratore, modello.data(),
                                                      primo ? 1 : 0, tabella.data());
                else
                    sbScriviDettaglioEnpalsCollaboratore(
                        parametri, recordAzienda, anagrafica, lavoro.data(), altriDati.data(),
                        voci.data(), i, recordLavoratore, modello.data());
                primo = false;
                conRighe = true;
            }
        }
        // A worker without qualification code is left out of this position altogether.
        if (qualificaMancante) return;
    }
    if (!conRighe) return;

    char testo[96];
    std::snprintf(testo, sizeof testo, a.etichetta, intero(anagrafica, DIP_CODICE),
                  anagrafica + DIP_COGNOME, anagrafica + DIP_NOME);
    sbMostraProgresso(finestraProgresso, testo);

    if (a.eventi)
        sbScriviDettagliEventi(parametri, recordAzienda, anagrafica, recordLavoratore,
                               modello.data(), tabella.data());

    int32_t rimaste = 0;
    ExEnpals_sbAggiornaCancellaDettagliModello(azienda, parametri, recordLavoratore,
                                               ENPALS_PULIZIA_LAVORATORE, &rimaste);
    if (rimaste == 0) return;

    sbUnisciIndicatoriSezioni(indicatori, recordLavoratore);
    // A failed write is shown and leaves the worker without record; his rows stay. The master's
    // declaration data (area 1 employees, 2 collaborators) are updated after a successful write
    // by the payroll service, which this build does not reach yet.
    fnScriviRecord(mtele, recordLavoratore, "mtele");
}

}  // namespace

void sbMensilizzazioneEnpalsAzienda(const char* parametri, const char* recordAzienda, int area,
                                    uint32_t finestraProgresso) {
    const std::string percorso =
        std::string("/usr/") + (area == 1 ? "pag" : "sub") + "/base/posent";
    isam::ArchivioAperto posizioni(percorso, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio(ERRORE_APERTURA, posizioni.errore(), percorso);
        return;
    }
    const int azienda = intero(recordAzienda, AZ_CODICE);
    std::vector<char> record(static_cast<std::size_t>(posizioni.lunghezzaRecord()), '\0');
    char* p = record.data();
    p[POS_TIPO] = 'A';
    core::salvaInt16(p + POS_DITTA, static_cast<int16_t>(azienda));
    core::salvaInt16(p + POS_PROGRESSIVO, 0);
    for (int rc = posizioni.leggiDaChiave(record);
         rc == 0 && p[POS_TIPO] == 'A' && intero(p, POS_DITTA) == azienda;
         rc = posizioni.leggiSuccessivo(record)) {
        if (!posizioneSpettacolo(parametri, p, area)) continue;
        if (fnMensilizzazioneEnpalsPosizione(parametri, recordAzienda, p, area,
                                             finestraProgresso) != 0)
            return;
    }
}

int fnMensilizzazioneEnpalsPosizione(const char* parametri, const char* recordAzienda,
                                     const char* posizione, int area, uint32_t finestraProgresso) {
    const int azienda = intero(recordAzienda, AZ_CODICE);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/%s/%04d/dip", area == 1 ? "pag" : "sub",
                  azienda);
    isam::ArchivioAperto anagrafiche(percorso, 'r', 'm');
    if (!anagrafiche) {
        mostraErroreArchivio(ERRORE_APERTURA, anagrafiche.errore(), percorso);
        return 1;
    }
    char percorsoMtele[64];
    std::snprintf(percorsoMtele, sizeof percorsoMtele, "/usr/lav/%04d/mtele", azienda);
    isam::ArchivioAperto mtele(percorsoMtele, 'u', 'm');
    if (!mtele) {
        mostraErroreArchivio(ERRORE_APERTURA, mtele.errore(), percorsoMtele);
        return 1;
    }
    // The masters in order of year and tax code: one person's records follow one another.
    if (anagrafiche.selezionaChiave(pds::dip::CHIAVE_LAVORATORE) != 0) return 1;
    const int anno = annoParametri(parametri);
    std::vector<char> record(static_cast<std::size_t>(anagrafiche.lunghezzaRecord()), '\0');
    char* d = record.data();
    d[DIP_TIPO] = 'A';
    core::salvaInt16(d + DIP_ANNO, static_cast<int16_t>(anno));
    std::memset(d + DIP_CODICE_FISCALE, ' ', 16);
    std::vector<char> lavoratore(LUNGHEZZA_LAVORATORE_ENPALS, '\0');
    for (int rc = anagrafiche.leggiDaChiave(record);
         rc == 0 && d[DIP_TIPO] == 'A' && intero(d, DIP_ANNO) == anno;
         rc = anagrafiche.leggiSuccessivo(record)) {
        // Every flagged master record counts here, whatever its worker category.
        if (fnIsCollaboratoreSpettacolo(d) != 1) continue;
        if (area == 1)
            sbMensilizzazioneEnpalsDipendente(mtele.handle(), lavoratore.data(), parametri,
                                              recordAzienda, d, posizione, finestraProgresso);
        else
            sbMensilizzazioneEnpalsCollaboratore(mtele.handle(), lavoratore.data(), parametri,
                                                 recordAzienda, d, posizione, finestraProgresso);
    }
    return 0;
}

void sbMensilizzazioneEnpalsDipendente(int mtele, char* recordLavoratore, const char* parametri,
                                       const char* recordAzienda, const char* dipendente,
                                       const char* posizione, uint32_t finestraProgresso) {
    costruisciLavoratore(DIPENDENTI, mtele, recordLavoratore, parametri, recordAzienda, dipendente,
                         posizione, finestraProgresso);
}

void sbMensilizzazioneEnpalsCollaboratore(int mtele, char* recordLavoratore, const char* parametri,
                                          const char* recordAzienda, const char* collaboratore,
                                          const char* posizione, uint32_t finestraProgresso) {
    costruisciLavoratore(COLLABORATORI, mtele, recordLavoratore, parametri, recordAzienda,
                         collaboratore, posizione, finestraProgresso);
}

int fnImpostaMteleEnpals(const char* parametri, char* recordLavoratore, const char* dipendente,
                         const char* posizione, int progressivo) {
    if (s4::fnLAVAzzeraBufferConLimiteW32(recordLavoratore, LUNGHEZZA_LAVORATORE_ENPALS,
                                          LAYOUT_MTELE) != 0)
        return 1;
    std::memcpy(recordLavoratore + MT_TIPO, "EC", 2);
    core::salvaInt16(recordLavoratore + MT_MESE, static_cast<int16_t>(meseParametri(parametri)));
    core::salvaInt16(recordLavoratore + MT_ANNO, static_cast<int16_t>(annoParametri(parametri)));
    std::memcpy(recordLavoratore + MT_POSIZIONE, posizione + POS_NUMERO, LUNGHEZZA_MATRICOLA);
    std::memcpy(recordLavoratore + MT_CODICE_FISCALE, dipendente + DIP_CODICE_FISCALE, 16);
    core::salvaInt16(recordLavoratore + MT_PROGRESSIVO, static_cast<int16_t>(progressivo));
    std::memcpy(recordLavoratore + MT_COGNOME, dipendente + DIP_COGNOME, 25);
    std::memcpy(recordLavoratore + MT_NOME, dipendente + DIP_NOME, 20);
    return 0;
}

int fnCercaMteleEnpals(int mtele, char* recordLavoratore, const char* posizione) {
    std::vector<char> r(recordLavoratore, recordLavoratore + LUNGHEZZA_LAVORATORE_ENPALS);
    core::salvaInt16(r.data() + MT_PROGRESSIVO, 1);
    const int mese = intero(recordLavoratore, MT_MESE);
    const int anno = intero(recordLavoratore, MT_ANNO);
    for (int rc = isam::isamrg(mtele, r.data(), 0);
         rc == 0 && std::memcmp(r.data() + MT_TIPO, recordLavoratore + MT_TIPO, 2) == 0 &&
         intero(r.data(), MT_ANNO) == anno && intero(r.data(), MT_MESE) == mese;
         rc = isam::isamrn(mtele, r.data(), 0)) {
        if (std::memcmp(r.data() + MT_CODICE_FISCALE, recordLavoratore + MT_CODICE_FISCALE, 16) ==
                0 &&
            std::memcmp(r.data() + MT_POSIZIONE, posizione + POS_NUMERO, LUNGHEZZA_MATRICOLA) ==
                0) {
            std::memcpy(recordLavoratore, r.data(), LUNGHEZZA_LAVORATORE_ENPALS);
            return 1;
        }
    }
    return 0;
}

void sbCodiceSedeDaAnagraficaUnica(int azienda, char* destinazione) {
    std::vector<char> u(LUNGHEZZA_LAVORO, '\0');
    if (fnLeggiAnagraficaUnica(azienda, u.data()) != 0) return;
    const char* r = u.data();
    int sede;
    if (!vuoto(r + AU_CAMPO_1114, 35))
        sede = AU_SEDE_1184;
    else if (!vuoto(r + AU_CAMPO_59, 20))
        sede = vuoto(r + AU_CAMPO_96, 35) ? AU_SEDE_259 : AU_SEDE_161;
    else
        sede = vuoto(r + AU_CAMPO_194, 35) ? AU_SEDE_161 : AU_SEDE_259;
    std::memcpy(destinazione, r + sede, 2);
}

int fnIsCollaboratoreSpettacolo(const char* anagrafica) {
    return anagrafica[DIP_SPETTACOLO] == 'S' ? 1 : 0;
}

int fnVerificaCodiceQualificaDipendente(const char* recordAzienda, const char* dipendente,
                                        int avvisa) {
    return verificaQualifica(recordAzienda, dipendente, DIP_QUALIFICA_DIPENDENTE, avvisa);
}

int fnVerificaCodiceQualificaCollaboratore(const char* recordAzienda, const char* collaboratore,
                                           int avvisa) {
    return verificaQualifica(recordAzienda, collaboratore, DIP_QUALIFICA_COLLABORATORE, avvisa);
}

}  // namespace kal::filing
