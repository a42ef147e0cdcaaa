// What the page does around the game: places the 9:16 canvas, reads the data folder back from
// IndexedDB before the game starts, fetches the fonts (and a script, for scripted play), offers
// fullscreen and registers the service worker. The game's own use of the page is in
// platform/web/web_platform.js.
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');
  var notice = document.getElementById('notice');
  var loading = document.getElementById('loading');
  var fullscreenButton = document.getElementById('fullscreen');
  var params = new URLSearchParams(window.location.search);
  var kPlatforms = ['Android', 'iOS', 'Windows', 'Linux', 'macOS'];
  var kFonts = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', 'DejaVuSans-Oblique.ttf'];
  var kDataFolder = '/data';
  var kSaveReports = /^(Kept the unreadable save|Could not keep the unreadable save|Restored from backup|Save repaired|Save failed)/;

  // A notice over the top of the game; a tap puts it away, and a report of what happened to
  // the save goes by itself after a while (a missing storage stays until tapped).
  var noticeTimer = 0;
  function say(text, seconds) {
    notice.textContent = notice.hidden ? text : notice.textContent + ' ' + text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    if (seconds) noticeTimer = setTimeout(function () { notice.hidden = true; }, seconds * 1000);
  }
  notice.addEventListener('click', function () { notice.hidden = true; });

  // The largest 9:16 picture inside the safe area, drawn at the device's pixel ratio (the game
  // sizes the drawing buffer; here only its place on the page is set).
  function placeCanvas() {
    var stage = document.getElementById('stage');
    var style = getComputedStyle(stage);
    var width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var height = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    var scale = Math.min(width / 9, height / 16);
    canvas.style.width = Math.floor(9 * scale) + 'px';
    canvas.style.height = Math.floor(16 * scale) + 'px';
  }
  placeCanvas();
  window.addEventListener('resize', placeCanvas);
  window.addEventListener('orientationchange', placeCanvas);

  function toggleFullscreen() {
    var element = document.documentElement;
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      var request = element.requestFullscreen || element.webkitRequestFullscreen;
      if (request) {
        var asked = request.call(element);
        if (asked && asked.catch) asked.catch(function (e) { console.log('Fullscreen refused: ' + e); });
      }
    }
  }
  if (document.fullscreenEnabled || document.webkitFullscreenEnabled) {
    fullscreenButton.hidden = false;
    fullscreenButton.addEventListener('click', toggleFullscreen);
  }

  // A scripted run plays someone's game for them, so only a page served from this very machine
  // takes one, and only from its own site.
  function scriptedRun() {
    if (!params.has('script') && !params.has('clock') && !params.has('seed')) return null;
    var host = window.location.hostname;
    if (host !== '127.0.0.1' && host !== 'localhost') {
      console.log('Scripted play answers only on 127.0.0.1 or localhost: ignoring ?script, ?clock and ?seed');
      return null;
    }
    var script = params.get('script') || '';
    if (!/^[A-Za-z0-9_][A-Za-z0-9_.\/-]*$/.test(script) || script.split('/').indexOf('..') >= 0 ||
        script.indexOf('//') >= 0) {
      console.log('script exit 2');
      console.error('?script must be a relative path on this site, without "..": ' + script);
      return {refused: true};
    }
    var run = {script: script, args: ['--headless', '--data-dir', kDataFolder + '/', '--script', '/scripts/' + script]};
    var clock = params.get('clock');
    if (clock !== null) run.args.push('--clock', clock);
    var seed = params.get('seed');
    if (seed !== null) run.args.push('--seed', seed);
    return run;
  }

  var run = scriptedRun();
  // The console says when the first frame was shown (tests and the start-up figure read it).
  var args = run && run.args ? run.args.slice() : ['--report-startup'];
  // What the window's frames cost, printed every ten seconds (for measuring).
  if (!run && params.get('report') === 'frames') args.push('--report-frames');
  var platform = params.get('platform');
  if (platform !== null) {
    if (kPlatforms.indexOf(platform) >= 0) {
      args.push('--platform', platform);
    } else {
      console.log('Unknown ?platform=' + platform + ' (use ' + kPlatforms.join(', ') + '): ignored');
    }
  }

  var storageWarned = false;
  function storageMissing(reason) {
    if (storageWarned) return;
    storageWarned = true;
    console.log('No saved games in this browser: ' + reason);
    say('This browser keeps no saved games here (a private window?). You can play, but your ' +
        'progress is lost when the page closes.');
  }

  // The data folder lives in IndexedDB and is read into memory before the game starts.
  function mountData() {
    FS.mkdir(kDataFolder);
    if (typeof indexedDB === 'undefined') {
      storageMissing('the browser offers no IndexedDB');
      return;
    }
    try {
      FS.mount(IDBFS, {}, kDataFolder);
    } catch (e) {
      storageMissing(String(e));
      return;
    }
    addRunDependency('data-folder');
    FS.syncfs(true, function (err) {
      if (err) {
        // Still playable, in memory only: unmount so nothing pretends to be kept.
        try { FS.unmount(kDataFolder); } catch (ignored) {}
        storageMissing(String(err));
      }
      removeRunDependency('data-folder');
    });
  }

  function loadFonts() {
    FS.mkdir('/fonts');
    kFonts.forEach(function (name) {
      FS.createPreloadedFile('/fonts', name, 'fonts/' + name, true, false);
    });
  }

  function loadScript() {
    if (!run || !run.script) return;
    addRunDependency('script');
    fetch(run.script, {cache: 'no-store'}).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.text();
    }).then(function (text) {
      var path = '/scripts/' + run.script;
      var folder = path.substring(0, path.lastIndexOf('/'));
      FS.mkdirTree(folder);
      FS.writeFile(path, text);
      removeRunDependency('script');
    }, function (e) {
      console.error('Could not fetch the script ' + run.script + ': ' + e);
      console.log('script exit 2');
      // The run stops here: the game never starts on a script it could not read.
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountData, loadFonts, loadScript],
    print: function (text) {
      console.log(text);
      // What happened to the player's save is told on the page too, not only on the console.
      if (!run && kSaveReports.test(text)) say(text, 15);
    },
    // A start that failed or a script that stopped says so on stderr; the rest are reports.
    printErr: function (text) { (/^gleamore:/.test(text) ? console.error : console.warn)(text); },
    onRuntimeInitialized: function () { loading.hidden = true; },
    gleamoreToggleFullscreen: toggleFullscreen,
    gleamoreStorageFailed: function (reason) {
      say('Your progress could not be written to this browser\'s storage: ' + reason);
    }
  };
  if (run && run.refused) {
    window.Module.preRun = [];
    window.Module.noInitialRun = true;
  }

  if ('serviceWorker' in navigator && !run) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.log('Offline start unavailable: ' + e);
      });
    });
  }
})();
