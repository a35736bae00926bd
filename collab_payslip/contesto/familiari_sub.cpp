#include "collab_payslip/contesto/familiari_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/familiari_carico.hpp"

namespace kal::collab {

namespace {

namespace fa = pds::familiari_carico;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

constexpr int MESI = 12;
constexpr int MEMBRI_FINO_AL_2014 = 13;
constexpr int PRIMO_ANNO_DETRFAM = 2015;

void erroreFamiliari(int /*codice*/, const char* testo) {
    sbErroreSub(testo);
}

bool segnato(char c) {
    return c != ' ' && c != '\0';
}

// The dependants of the year of the master's family data, with the payslip's own mode: those of
// the adjustment on an adjustment payslip. False when the archive cannot be read.
bool familiariDellaBusta(const char* busta, const char* anagrafica, std::vector<char>& buffer,
                         std::vector<char>& copia) {
    copia.assign(anagrafica, anagrafica + LUNGHEZZA_RECORD);
    buffer.assign(static_cast<std::size_t>(fa::tracciato.lunghezza), ' ');
    return fnLeggiFamiliariACaricoSub(copia.data(), busta, pds::intero(anagrafica, sd::SD_CODICE),
                                      pds::intero(anagrafica, sd::SD_ANNO_FAMILIARI), buffer.data(),
                                      pds::lettera(busta, sb::SB_CONGUAGLIO) == 'C' ? 3 : 1) == 0;
}

}  // namespace

int fnLeggiFamiliariACaricoSub(char* anagrafica, const char* busta, int collaboratore, int anno,
                               char* buffer, int modo) {
    return labor::fnLeggiFamiliariACarico(anagrafica, pds::intero(busta, sb::SB_ANNO),
                                          pds::intero(busta, sb::SB_MESE), collaboratore, anno,
                                          buffer, modo == 3, erroreFamiliari);
}

labor::FamigliaAddReg fnFamigliaAddRegSub(const char* anagrafica) {
    labor::FamigliaAddReg famiglia;
    famiglia.detrazioniFamiliari = pds::lettera(anagrafica, sd::SD_DETRAZIONI_FAMILIARI);
    famiglia.anno = pds::intero(anagrafica, sd::SD_ANNO_FAMILIARI);
    famiglia.lavoratore = pds::intero(anagrafica, sd::SD_CODICE);
    famiglia.errore = erroreFamiliari;
    return famiglia;
}

int fnContaFamiliariACaricoSub(char* busta, const char* anagrafica, int* totale, int* figli,
                               int* altri, int scrivi) {
    labor::FamiliariDelMese n;
    if (pds::lettera(anagrafica, sd::SD_DETRAZIONI_FAMILIARI) != 'N') {
        std::vector<char> buffer, copia;
        if (!familiariDellaBusta(busta, anagrafica, buffer, copia)) return 1;
        n = labor::fnFamiliariDelMese(copia.data(), buffer.data(), pds::intero(busta, sb::SB_MESE));
    }
    if (totale != nullptr) *totale = n.coniuge + n.figli + n.altri;
    if (figli != nullptr) *figli = n.figli;
    if (altri != nullptr) *altri = n.altri;
    if (scrivi != 0) {
        pds::setIntero(busta, sb::SB_FAMILIARI_580, n.coniuge);
        pds::setIntero(busta, sb::SB_NUMERO_FIGLI, n.figli);
        pds::setIntero(busta, sb::SB_FAMILIARI_584, n.altri);
    }
    return 0;
}

int fnFiglioTreAnniMesePrecedenteSub(const char* busta, const char* anagrafica) {
    std::vector<char> buffer, copia;
    if (!familiariDellaBusta(busta, anagrafica, buffer, copia)) return 0;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int mese = pds::intero(busta, sb::SB_MESE);
    if (mese < 1 || mese > MESI) return 0;
    const char* f = buffer.data();
    for (int k = 0; k < fnNumeroFamiliariSub(copia.data()); ++k) {
        if (labor::fnParentelaFamiliare(copia.data(), f, k) != 'F' ||
            pds::lettera(f, fa::FA_FLAG_DATA_FINE, k) != 'S' ||
            !segnato(pds::lettera(f, fa::FA_MESI_FAMILIARE, k * MESI + mese - 1)))
            continue;
        const int32_t fine = pds::data(f, fa::FA_DATA_FINE, k);
        if (fine == 0) continue;
        const auto d = core::dataDaNumero(fine);
        if (d.anno == anno && mese == d.mese + 1) return 1;
    }
    return 0;
}

int fnNumeroFamiliariSub(const char* anagrafica) {
    return pds::intero(anagrafica, sd::SD_ANNO) < PRIMO_ANNO_DETRFAM ? MEMBRI_FINO_AL_2014
                                                                     : fa::FAMILIARI;
}

int fnFamiliareTipoACaricoMese(const char* familiari, const char* anagrafica, int mese,
                               char codice) {
    if (mese < 0 || mese >= MESI) return 0;
    for (int k = 0; k < fnNumeroFamiliariSub(anagrafica); ++k)
        if (labor::fnParentelaFamiliare(anagrafica, familiari, k) == codice &&
            segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + mese)))
            return 1;
    return 0;
}

int fnFamiliariACaricoDicembreSub(const char* familiari, const char* anagrafica, bool coniuge,
                                  bool soloFigli) {
    constexpr int DICEMBRE = MESI - 1;
    int n = 0;
    if (coniuge && pds::lettera(anagrafica, sd::SD_CONIUGE_A_CARICO) == 'S' &&
        segnato(pds::lettera(familiari, fa::FA_MESI_CONIUGE, DICEMBRE)))
        ++n;
    if (pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S' &&
        segnato(pds::lettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, DICEMBRE)))
        ++n;
    for (int k = 0; k < fnNumeroFamiliariSub(anagrafica); ++k)
        if ((!soloFigli || labor::fnParentelaFamiliare(anagrafica, familiari, k) == 'F') &&
            segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + DICEMBRE)))
            ++n;
    return n;
}

int fnMassimoFigliACaricoMese(const char* familiari, const char* anagrafica) {
    const bool inLuogo = pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S';
    int massimo = 0;
    for (int m = 0; m < MESI; ++m) {
        int figli = 0;
        for (int k = 0; k < fnNumeroFamiliariSub(anagrafica); ++k)
            if (labor::fnParentelaFamiliare(anagrafica, familiari, k) == 'F' &&
                segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + m)))
                ++figli;
        if (inLuogo && segnato(pds::lettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, m))) ++figli;
        if (figli > massimo) massimo = figli;
    }
    return massimo;
}

int fnPrimoMeseACarico(const char* anagrafica, const char* familiari, const char* mesi,
                       TipoFamiliareSub tipo) {
    for (int m = 0; m < MESI; ++m) {
        if (!segnato(mesi[m])) continue;
        bool aCarico = false;
        switch (tipo) {
        case TipoFamiliareSub::Coniuge:
            aCarico = pds::lettera(anagrafica, sd::SD_CONIUGE_A_CARICO) == 'S' &&
                      segnato(pds::lettera(familiari, fa::FA_MESI_CONIUGE, m));
            break;
        case TipoFamiliareSub::FiglioInLuogo:
            aCarico = pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S' &&
                      segnato(pds::lettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, m));
            break;
        case TipoFamiliareSub::Figli:
            aCarico = fnFamiliareTipoACaricoMese(familiari, anagrafica, m, 'F') != 0;
            break;
        case TipoFamiliareSub::Altri:
            aCarico = fnFamiliareTipoACaricoMese(familiari, anagrafica, m, 'A') != 0;
            break;
        }
        if (aCarico) return m + 1;
    }
    return 0;
}

}  // namespace kal::collab
