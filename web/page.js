// Starts the game in this page: the address's settings (seed, ads, prefs, lang) and the browser's
// language (navigator.language, as "locale=") as the game's arguments, its fonts, the closed screen, and the service worker that keeps it playable offline.
(function () {
  'use strict';
  var params = new URLSearchParams(location.search), args = [];
  ['seed', 'ads', 'prefs', 'lang'].forEach(function (key) {
    if (params.has(key)) args.push(key + '=' + params.get(key));
  });
  if (navigator.language) args.push('locale=' + navigator.language);
  // The first frame (the splash) is drawn in the regular faces; the bold ones come right after it.
  var load = function (faces) {
    return Promise.all(faces.map(function (face) { return document.fonts.load(face); }));
  };
  var fontsReady = load(['400 40px NbSans', '400 40px NbSymbols']);
  NumbloomModule({
    canvas: document.getElementById('game'),
    arguments: args,
    fontsReady: fontsReady,
    loadLaterFonts: function () { return load(['700 40px NbSans', '700 40px NbSymbols']); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    quit: function (status, e) {  // main's own return is status 0: the game goes on in the page
      if (status !== 0) console.error('[numbloom] the game stopped: ' + (e && e.stack || e));
    },
    onGameClosed: function () { document.body.classList.add('closed'); },
  }).catch(function (e) {
    console.error('[numbloom] the game could not start: ' + e);
  });
  document.getElementById('again').addEventListener('click', function () { location.reload(); });
  // Registered once the game has what it needs, so it never competes with the first frame.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('[numbloom] no offline copy: ' + e);
      });
    });
  }
})();
