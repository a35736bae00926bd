#include "filing_engine/declarants/stampa_dmag_virtuale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/anagra.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace lv = pds::lavdip;
namespace an = pds::anagra;

constexpr int LUNGHEZZA_RECORD = 2048;

// Options of the print.
constexpr int OPZ_MESE = 21;
constexpr int OPZ_ULTIMO_MESE = 335;
constexpr int OPZ_POSIZIONE = 471;
constexpr int LUNGHEZZA_POSIZIONE = 10;
constexpr int LUNGHEZZA_LAVORATORE = 16;

// Declaration company record: code and the two name parts.
constexpr int AZ_CODICE = 3;
constexpr int AZ_NOME = 19;
constexpr int AZ_NOME_2 = 59;

// Pay-element row of exdmag.
constexpr int DMAGR_ANNO = 0;
constexpr int DMAGR_MESE = 2;
constexpr int DMAGR_MATRINPS = 4;
constexpr int DMAGR_CFDIP = 14;
constexpr int DMAGR_NUMELE = 30;
constexpr int DMAGR_PROREC = 32;
constexpr int DMAGR_ZONAT = 34;
constexpr int DMAGR_TIPCONTRC = 36;
constexpr int DMAGR_CATE = 39;
constexpr int DMAGR_AREA = 41;
constexpr int DMAGR_LIV = 42;
constexpr int DMAGR_TIPRETR_R = 44;
constexpr int DMAGR_RETRIB = 47;
constexpr int DMAGR_ISTAT = 54;
constexpr int DMAGR_DASS = 60;
constexpr int DMAGR_DADALIC = 64;
constexpr int DMAGR_DIMISS = 68;
constexpr int DMAGR_PARTTIME = 69;
constexpr int RIGA_ORE_INTERE = 70;
constexpr int RIGA_FLAG_78 = 78;
constexpr int RIGA_FLAG_79 = 79;
constexpr int DMAGR_GIORNI = 92;
constexpr int DMAGR_RETEGI12 = 201;
// The row's key up to the element number: what the event rows of the element begin with.
constexpr int CHIAVE_ELEMENTO = 34;

// Figurative-event row of dmag_evf.
constexpr int EVF_PROREC = 34;
constexpr int EVF_DAT_DAL = 36;
constexpr int EVF_DAT_AL = 40;
constexpr int EVF_RETRPERSGG = 65;

// Worker record "MC" of mtele.
constexpr int MC_LAVORATORE = 16;
constexpr int MC_COGNOME = 34;
constexpr int MC_NOME = 64;
constexpr int DMAGD_TIPMAN = 139;
constexpr int MC_TFR_SECONDO = 190;
constexpr int MC_TFR_PRIMO = 197;

// Fields of the text area (record type 30).
namespace t30 {
constexpr int ANNO = 0;
constexpr int MESE = 2;
constexpr int ULTIMO_MESE = 19;
constexpr int CODICE_AZIENDA = 36;
constexpr int NOME_AZIENDA = 52;
constexpr int NOME_AZIENDA_2 = 92;
constexpr int POSIZIONE = 121;
constexpr int LAVORATORE = 133;
constexpr int COGNOME = 149;
constexpr int NOME = 179;
constexpr int TIPO_MANODOPERA = 298;
constexpr int TFR_SECONDO = 300;
constexpr int TFR_PRIMO = 307;
constexpr int CODICE_STAMPA = 385;
constexpr int TESTO_MANODOPERA = 389;
constexpr int ELEMENTO_MESE = 314;
constexpr int ZONA = 331;
constexpr int CONTRATTO = 333;
constexpr int CATEGORIA = 336;
constexpr int AREA = 338;
constexpr int LIVELLO = 339;
constexpr int TIPO_RETRIBUZIONE = 341;
constexpr int GIORNI = 343;
constexpr int RETRIBUZIONE = 350;
constexpr int ISTAT = 357;
constexpr int ASSUNZIONE = 363;
constexpr int CESSAZIONE = 367;
constexpr int DIMISSIONI = 371;
constexpr int PART_TIME = 372;
constexpr int ORE_INTERE = 373;
constexpr int FLAG_78 = 380;
constexpr int FLAG_79 = 381;
constexpr int RETRIBUZIONE_TEORICA = 429;
constexpr int EVENTO_DAL = 436;
constexpr int EVENTO_AL = 440;
constexpr int EVENTO_RETRIBUZIONE_PERSA = 444;
constexpr int REGISTRO_BLANK = 231;
constexpr int LUNGHEZZA_REGISTRO_BLANK = 35;
}  // namespace t30

constexpr int LUNGHEZZA_TESTO_MANODOPERA = 35;
constexpr const char* TESTO_OTD = "- OTD (Operaio tempo determinato)  ";
constexpr const char* TESTO_OTI = "- OTI (Operaio tempo indeterminato)";

// Registry data copied into the text area: registry offset, print offset, width.
struct CampoRegistro {
    int da, a, lunghezza;
};
constexpr CampoRegistro campiRegistro[] = {
    {an::AN_221.offset, 199, 4}, {an::AN_225.offset, 203, 1}, {an::AN_189.offset, 204, 25},
    {an::AN_219.offset, 229, 2}, {an::AN_91.offset, 231, 30}, {an::AN_123.offset, 266, 25},
    {an::AN_121.offset, 291, 2}, {an::AN_86.offset, 293, 5},
};

constexpr const char* ANAGRA = "/usr/base/anagra";
constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";

char* areaTesto(char* stampa) {
    return stampa + STP_AREA_TESTO;
}
const char* opzioni(const char* stampa) {
    return stampa + STP_OPZIONI;
}
int aziendaOpzioni(const char* stampa) {
    return core::caricaInt16(opzioni(stampa) + OPZ_AZIENDA);
}

void copia(char* area, int a, const char* origine, int da, int lunghezza) {
    std::memcpy(area + a, origine + da, static_cast<std::size_t>(lunghezza));
}

bool posizioneVuota(const char* posizione) {
    for (int i = 0; i < LUNGHEZZA_POSIZIONE; ++i)
        if (posizione[i] != ' ' && posizione[i] != '\0') return false;
    return true;
}

// Opens an archive of the company's declaration folder read-only, showing a failure.
bool apriMostrando(isam::ArchivioAperto& archivio, const std::string& percorso) {
    if (archivio) return true;
    mostraErroreArchivio(FORMATO_APERTURA, archivio.errore(), percorso);
    return false;
}

}  // namespace

void sbImpostaTestataDmagVirtuale(char* stampa, const char* recordAzienda) {
    char* area = areaTesto(stampa);
    const char* o = opzioni(stampa);
    copia(area, t30::ANNO, o, OPZ_ANNO, 2);
    copia(area, t30::MESE, o, OPZ_MESE, 2);
    copia(area, t30::ULTIMO_MESE, o, OPZ_ULTIMO_MESE, 2);
    copia(area, t30::CODICE_AZIENDA, recordAzienda, AZ_CODICE, 16);
    copia(area, t30::NOME_AZIENDA, recordAzienda, AZ_NOME, 40);
    copia(area, t30::NOME_AZIENDA_2, recordAzienda, AZ_NOME_2, 25);
    copia(area, t30::POSIZIONE, o, OPZ_POSIZIONE, LUNGHEZZA_POSIZIONE);
    copia(area, t30::CODICE_STAMPA, stampa, STP_CODICE_LAVORO, 4);
}

int fnLeggiAnagraficaPersona(char* area) {
    isam::ArchivioAperto registro(ANAGRA, 'r', 'm');
    if (!registro) return 0;
    std::vector<char> persona(static_cast<std::size_t>(registro.lunghezzaRecord()), ' ');
    std::memcpy(persona.data() + an::AN_CODICE.offset, area + t30::LAVORATORE,
                LUNGHEZZA_LAVORATORE);
    if (registro.leggiEsatto(persona) != 0) return 0;
    std::memset(area + t30::REGISTRO_BLANK, ' ', t30::LUNGHEZZA_REGISTRO_BLANK);
    for (const CampoRegistro& c : campiRegistro)
        copia(area, c.a, persona.data(), c.da, c.lunghezza);
    return 1;
}

void sbImpostaDipendenteDmagVirtuale(char* stampa, const char* /*lavdip*/, const char* recordMC) {
    char* area = areaTesto(stampa);
    copia(area, t30::LAVORATORE, recordMC, MC_LAVORATORE, LUNGHEZZA_LAVORATORE);
    copia(area, t30::COGNOME, recordMC, MC_COGNOME, 30);
    copia(area, t30::NOME, recordMC, MC_NOME, 20);
    fnLeggiAnagraficaPersona(area);
    const char tipo = recordMC[DMAGD_TIPMAN];
    area[t30::TIPO_MANODOPERA] = tipo;
    copia(area, t30::TFR_SECONDO, recordMC, MC_TFR_SECONDO, 7);
    copia(area, t30::TFR_PRIMO, recordMC, MC_TFR_PRIMO, 7);
    // Another labour type has no text: the previous worker's must not stay.
    const char* testo = tipo == '1' ? TESTO_OTD : tipo == '2' ? TESTO_OTI : nullptr;
    if (testo != nullptr)
        std::memcpy(area + t30::TESTO_MANODOPERA, testo, LUNGHEZZA_TESTO_MANODOPERA);
    else
        std::memset(area + t30::TESTO_MANODOPERA, ' ', LUNGHEZZA_TESTO_MANODOPERA);
}

void sbImpostaElementoDmagVirtuale(char* stampa, const char* riga) {
    char* area = areaTesto(stampa);
    struct Campo {
        int a, da, lunghezza;
    };
    static constexpr Campo campi[] = {
        {t30::ELEMENTO_MESE, DMAGR_MESE, 2},
        {t30::ZONA, DMAGR_ZONAT, 2},
        {t30::CONTRATTO, DMAGR_TIPCONTRC, 3},
        {t30::CATEGORIA, DMAGR_CATE, 2},
        {t30::AREA, DMAGR_AREA, 1},
        {t30::LIVELLO, DMAGR_LIV, 2},
        {t30::TIPO_RETRIBUZIONE, DMAGR_TIPRETR_R, 1},
        {t30::GIORNI, DMAGR_GIORNI, 7},
        {t30::RETRIBUZIONE, DMAGR_RETRIB, 7},
        {t30::ISTAT, DMAGR_ISTAT, 6},
        {t30::ASSUNZIONE, DMAGR_DASS, 4},
        {t30::CESSAZIONE, DMAGR_DADALIC, 4},
        {t30::DIMISSIONI, DMAGR_DIMISS, 1},
        {t30::PART_TIME, DMAGR_PARTTIME, 1},
        {t30::ORE_INTERE, RIGA_ORE_INTERE, 7},
        {t30::FLAG_78, RIGA_FLAG_78, 1},
        {t30::FLAG_79, RIGA_FLAG_79, 1},
        {t30::RETRIBUZIONE_TEORICA, DMAGR_RETEGI12, 7},
    };
    for (const Campo& c : campi)
        copia(area, c.a, riga, c.da, c.lunghezza);
}

int fnLeggiPrimoEventoElemento(int azienda, const char* riga, char* evento) {
    const std::string percorso = percorsoArchivioLav(azienda, "dmag_evf");
    isam::ArchivioAperto eventi(percorso, 'r', 'm');
    if (!apriMostrando(eventi, percorso)) return 0;
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), riga, CHIAVE_ELEMENTO);
    core::salvaInt16(r.data() + EVF_PROREC, 0);
    if (eventi.leggiDaChiave(r) != 0) return 0;
    if (std::memcmp(r.data(), riga, CHIAVE_ELEMENTO) != 0) return 0;
    std::memcpy(evento, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
    return 1;
}

int fnEsisteRecordMC(int azienda, char* record, const char* riga) {
    const std::string percorso = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(percorso, 'r', 'm');
    if (!apriMostrando(mtele, percorso)) return 1;
    std::vector<char> r(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    r[0] = 'M';
    r[1] = 'C';
    std::memcpy(r.data() + 2, riga + DMAGR_MESE, 2);
    std::memcpy(r.data() + 4, riga + DMAGR_ANNO, 2);
    std::memcpy(r.data() + 6, riga + DMAGR_MATRINPS, LUNGHEZZA_POSIZIONE);
    std::memcpy(r.data() + 16, riga + DMAGR_CFDIP, LUNGHEZZA_LAVORATORE);
    std::memcpy(r.data() + 32, riga + DMAGR_NUMELE, 2);
    if (mtele.leggiEsatto(r) != 0) return 1;
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
    return 0;
}

int fnStampaDmagVirtualeDipendente(char* stampa, const char* recordAzienda, const char* lavdip) {
    fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE, true);
    const int azienda = aziendaOpzioni(stampa);
    const std::string percorso = percorsoArchivioLav(azienda, "exdmag");
    isam::ArchivioAperto elementi(percorso, 'r', 'm');
    if (!apriMostrando(elementi, percorso)) return 0;

    const char* o = opzioni(stampa);
    const int anno = core::caricaInt16(o + OPZ_ANNO);
    const int primoMese = core::caricaInt16(o + OPZ_MESE);
    const int ultimoMese = core::caricaInt16(o + OPZ_ULTIMO_MESE);
    const char* filtro = o + OPZ_POSIZIONE;
    const bool filtrato = !posizioneVuota(filtro);
    const char* lavoratore = lavdip + lv::LV_CODICE_LAVORATORE.offset;

    std::vector<char> riga(static_cast<std::size_t>(elementi.lunghezzaRecord()), '\0');
    core::salvaInt16(riga.data() + DMAGR_ANNO, static_cast<int16_t>(anno));
    core::salvaInt16(riga.data() + DMAGR_MESE, 0);
    std::memset(riga.data() + DMAGR_MATRINPS, ' ', LUNGHEZZA_POSIZIONE);
    if (filtrato) std::memcpy(riga.data() + DMAGR_MATRINPS, filtro, LUNGHEZZA_POSIZIONE);
    std::memcpy(riga.data() + DMAGR_CFDIP, lavoratore, LUNGHEZZA_LAVORATORE);
    core::salvaInt16(riga.data() + DMAGR_NUMELE, 0);
    core::salvaInt16(riga.data() + DMAGR_PROREC, 0);

    const uint32_t finestra = static_cast<uint32_t>(core::caricaInt32(stampa + STP_FINESTRA));
    std::vector<char> mc(LUNGHEZZA_RECORD), evento(LUNGHEZZA_RECORD);
    bool testataInviata = false, dipendenteIniziato = false;
    int stampati = 0;
    // The rows are in month order within the year: a worker's rows of one position are spread
    // over the months among other workers' and positions' rows, so rows of others are passed
    // over rather than ending the walk, or the later months would be lost.
    for (int rc = elementi.leggiDaChiave(riga); rc == 0; rc = elementi.leggiSuccessivo(riga)) {
        if (core::caricaInt16(riga.data() + DMAGR_ANNO) != anno) break;
        if (filtrato && std::memcmp(riga.data() + DMAGR_MATRINPS, filtro, LUNGHEZZA_POSIZIONE) != 0)
            continue;
        if (std::memcmp(riga.data() + DMAGR_CFDIP, lavoratore, LUNGHEZZA_LAVORATORE) != 0) continue;
        const int mese = core::caricaInt16(riga.data() + DMAGR_MESE);
        if (mese < primoMese || mese > ultimoMese) continue;

        char testo[96];
        std::snprintf(testo, sizeof testo, " |Dipendente [%-25.25s]|           [%-25.25s]|",
                      lavdip + lv::LV_COGNOME.offset, lavdip + lv::LV_NOME.offset);
        sbMostraProgresso(finestra, testo);
        if (!testataInviata) {
            sbImpostaTestataDmagVirtuale(stampa, recordAzienda);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE);
            fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
            testataInviata = true;
        }
        if (!dipendenteIniziato) {
            if (fnEsisteRecordMC(azienda, mc.data(), riga.data()) != 0) break;
            sbImpostaDipendenteDmagVirtuale(stampa, lavdip, mc.data());
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE);
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, 1);
            dipendenteIniziato = true;
        }
        sbImpostaElementoDmagVirtuale(stampa, riga.data());
        char* area = areaTesto(stampa);
        if (fnLeggiPrimoEventoElemento(azienda, riga.data(), evento.data()) == 1) {
            copia(area, t30::EVENTO_DAL, evento.data(), EVF_DAT_DAL, 4);
            copia(area, t30::EVENTO_AL, evento.data(), EVF_DAT_AL, 4);
            copia(area, t30::EVENTO_RETRIBUZIONE_PERSA, evento.data(), EVF_RETRPERSGG, 7);
        } else {
            core::salvaInt32(area + t30::EVENTO_DAL, 0);
            core::salvaInt32(area + t30::EVENTO_AL, 0);
            campi::salvaDecimale(area, t30::EVENTO_RETRIBUZIONE_PERSA, core::Dec{});
        }
        fnImpostaRecordStampa(stampa, TIPO_RECORD_DMAG_VIRTUALE);
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, 2);
        ++stampati;
    }
    return stampati;
}

int fnStampaDmagVirtualeAzienda(char* stampa, const char* recordAzienda) {
    isam::ArchivioAperto registro(percorsoArchivioLav(aziendaOpzioni(stampa), "lavdip"), 'r', 'm');
    if (!registro) return 0;
    if (registro.selezionaChiave(lv::CHIAVE_LAVORATORE) != 0) return 0;
    std::vector<char> lavdip(static_cast<std::size_t>(registro.lunghezzaRecord()), '\0');
    lavdip[lv::LV_TIPO.offset] = 'A';
    core::salvaInt16(lavdip.data() + lv::LV_ANNO.offset, 0);
    core::salvaInt16(lavdip.data() + lv::LV_NUMERO.offset, 0);
    std::memset(lavdip.data() + lv::LV_CODICE_LAVORATORE.offset, ' ', LUNGHEZZA_LAVORATORE);
    int stampati = 0;
    for (int rc = registro.leggiDaChiave(lavdip); rc == 0 && lavdip[lv::LV_TIPO.offset] == 'A';
         rc = registro.leggiSuccessivo(lavdip))
        stampati += fnStampaDmagVirtualeDipendente(stampa, recordAzienda, lavdip.data());
    return stampati;
}

}  // namespace kal::filing
