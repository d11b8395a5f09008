// The node program sees the environment it was started in, as the native program does; its assets
// (and libthai's dictionary among them) sit beside it unless TINTA_ASSETS says otherwise.
Module.preRun = (Module.preRun || []).concat(() => {
    Object.assign(ENV, process.env);
    const assets = ENV.TINTA_ASSETS || require('path').join(__dirname, 'assets');
    ENV.TINTA_ASSETS = assets;
    ENV.LIBTHAI_DICTDIR = ENV.LIBTHAI_DICTDIR || require('path').join(assets, 'libthai');
});
